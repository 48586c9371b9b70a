#pragma once

#include "compose/CharacterKeyFilter.h"

#include <functional>
#include <memory>

class ComposeField;
class ComposePad;
class CompositionEngine;
class QLineEdit;
class QPlainTextEdit;

/// Makes a text field take the characters typed into it through a handler first, one at a
/// time: the handler gets the field's composition adapter to compose into and returns true to
/// swallow a character. What the handler lets through of a swallowed key goes in as typed.
/// Owned by the field, like its adapter.
class FieldComposition : public CharacterKeyFilter
{
public:
    using Handler = std::function<bool(ComposeField &field, QStringView typed)>;

    FieldComposition(QLineEdit *field, Handler handler);
    FieldComposition(QPlainTextEdit *field, Handler handler);
    ~FieldComposition() override;

    /// The common case: every character goes to the trigger-key composition, the pending
    /// trigger shown on pad.
    static FieldComposition *Compose(QLineEdit *field, CompositionEngine &engine, ComposePad *pad);
    static FieldComposition *Compose(QPlainTextEdit *field, CompositionEngine &engine, ComposePad *pad);

private:
    FieldComposition(QObject *field, std::unique_ptr<ComposeField> adapter, Handler handler);

    std::unique_ptr<ComposeField> adapter_;
};
