/*
 * Sets a character filter on a line edit or plain text edit. Each typed character goes to a
 * handler together with the composition adapter that wraps the field. Text the filter lets through
 * is written in with the adapter's ReplaceSelection. Compose builds the handler that sends every
 * character to a CompositionEngine.
 */
#include "compose/FieldComposition.h"

#include "compose/ComposeFields.h"
#include "compose/CompositionEngine.h"

#include <QLineEdit>
#include <QPlainTextEdit>

FieldComposition::FieldComposition(QObject *field, std::unique_ptr<ComposeField> adapter, Handler handler)
    : CharacterKeyFilter(
          field,
          // The adapter lives as long as this filter, which the field owns.
          [this, handler = std::move(handler)](QStringView typed) { return handler(*adapter_, typed); },
          [this](const QString &text) { adapter_->ReplaceSelection(text); }),
      adapter_(std::move(adapter))
{
}

FieldComposition::FieldComposition(QLineEdit *field, Handler handler)
    : FieldComposition(field, std::make_unique<LineEditComposeField>(field), std::move(handler))
{
}

FieldComposition::FieldComposition(QPlainTextEdit *field, Handler handler)
    : FieldComposition(field, std::make_unique<PlainTextComposeField>(field), std::move(handler))
{
}

FieldComposition::~FieldComposition() = default;

namespace {

// The engine is captured by reference, so it must outlive every filter made with this handler.
FieldComposition::Handler ComposeOnPad(CompositionEngine &engine, ComposePad *pad)
{
    return [&engine, pad](ComposeField &field, QStringView typed) {
        // The pad and the field are paired anew for each character.
        return engine.ComposeCharacter({pad, &field}, typed);
    };
}

}  // namespace

FieldComposition *FieldComposition::Compose(QLineEdit *field, CompositionEngine &engine, ComposePad *pad)
{
    return new FieldComposition(field, ComposeOnPad(engine, pad));
}

FieldComposition *FieldComposition::Compose(QPlainTextEdit *field, CompositionEngine &engine, ComposePad *pad)
{
    return new FieldComposition(field, ComposeOnPad(engine, pad));
}
