#include "QuillmarenEngine.h"

#include "ime/ImeSession.h"
#include "ime/ImeSymbolSet.h"

#include <cstring>

namespace {

/// The phonetic set all input contexts of the process share; each session follows it.
ImeSymbolSet &Symbols()
{
    static ImeSymbolSet shared = ImeSymbolSet::ForThisUser();
    return shared;
}

/// An input context's typing and what it shows now, so that a key that changes nothing (every
/// release, a key passed through) sends IBus nothing.
struct Context {
    explicit Context(ImeSession::Mode mode) : session(mode, Symbols()) {}

    ImeSession session;
    QString preedit;
    QStringList candidates;
    int highlight = -1;
};

struct QuillmarenEngine {
    IBusEngine parent;
    Context *context;        ///< nullptr without memory for one: keys pass through
    IBusLookupTable *table;  ///< owned, refilled when the list changes
};

struct QuillmarenEngineClass {
    IBusEngineClass parent;
};

G_DEFINE_TYPE(QuillmarenEngine, quillmaren_engine, IBUS_TYPE_ENGINE)

QuillmarenEngine *Self(IBusEngine *engine)
{
    return reinterpret_cast<QuillmarenEngine *>(engine);
}

/// Reads the shared set again when a file changed and hands it to the context's session. A
/// failure keeps the set the session has.
void TakeSymbols(QuillmarenEngine *self)
{
    if (!self->context)
        return;
    try {
        self->context->session.TakeSymbols();
    } catch (...) {
        static bool told = false;
        if (!told)
            g_printerr("ibus-engine-quillmaren: the symbol set could not be read again; the last one stays\n");
        told = true;
    }
}

IBusText *TextOf(const QString &text)
{
    return ibus_text_new_from_string(text.toUtf8().constData());
}

/// Shows preedit, or hides it when empty. A commit ends the application's preedit, so one that
/// stays is sent again after it.
void ShowPreedit(QuillmarenEngine *self, const QString &preedit, bool committed = false)
{
    Context &shown = *self->context;
    if (preedit == shown.preedit && (preedit.isEmpty() || !committed))
        return;
    IBusEngine *engine = &self->parent;
    if (preedit.isEmpty()) {
        ibus_engine_hide_preedit_text(engine);
    } else {
        const int length = int(preedit.toUcs4().size());
        IBusText *text = TextOf(preedit);
        ibus_text_append_attribute(text, IBUS_ATTR_TYPE_UNDERLINE, IBUS_ATTR_UNDERLINE_SINGLE, 0, length);
        // CLEAR: a context that loses focus drops the pending trigger, as the session does.
        ibus_engine_update_preedit_text_with_mode(engine, text, length, TRUE, IBUS_ENGINE_PREEDIT_CLEAR);
    }
    shown.preedit = preedit;
}

/// Shows the list with its highlight, or hides it when empty; a moved highlight only moves the
/// table's cursor.
void ShowCandidates(QuillmarenEngine *self, const QStringList &candidates, int highlight)
{
    Context &shown = *self->context;
    IBusEngine *engine = &self->parent;
    if (candidates.isEmpty()) {
        if (!shown.candidates.isEmpty())
            ibus_engine_hide_lookup_table(engine);
    } else if (candidates != shown.candidates || highlight != shown.highlight) {
        if (candidates != shown.candidates) {
            ibus_lookup_table_clear(self->table);
            for (const QString &candidate : candidates)
                ibus_lookup_table_append_candidate(self->table, TextOf(candidate));
        }
        ibus_lookup_table_set_cursor_pos(self->table, guint(highlight < 0 ? 0 : highlight));
        ibus_engine_update_lookup_table(engine, self->table, TRUE);
    }
    shown.candidates = candidates;
    shown.highlight = highlight;
}

/// Shows what the session answered: a commit goes out after the preedit it ends is hidden,
/// a new preedit after the commit before it.
void Apply(QuillmarenEngine *self, const ImeAnswer &answer)
{
    const bool committed = !answer.commit.isEmpty();
    if (answer.preedit.isEmpty())
        ShowPreedit(self, {});
    if (committed)
        ibus_engine_commit_text(&self->parent, TextOf(answer.commit));
    if (!answer.preedit.isEmpty())
        ShowPreedit(self, answer.preedit, committed);
    ShowCandidates(self, answer.candidates, answer.highlight);
}

/// Runs a session call and shows its answer. Nothing may unwind through IBus's C frames: a
/// failure drops the context's state and lets the key through, told once in the log.
template <typename Call> gboolean Answer(IBusEngine *engine, Call call)
{
    QuillmarenEngine *self = Self(engine);
    if (!self->context)
        return FALSE;
    try {
        const ImeAnswer answer = call(self->context->session);
        Apply(self, answer);
        return answer.consumed;
    } catch (...) {
        static bool told = false;
        if (!told)
            g_printerr("ibus-engine-quillmaren: a key could not be handled; the context was reset\n");
        told = true;
        try {
            self->context->session.Reset();  // nothing stays pending that no longer shows
        } catch (...) {
        }
        ShowPreedit(self, {});
        ShowCandidates(self, {}, -1);
        return FALSE;
    }
}

/// A plain key that types a printable character and that the session let through is committed
/// as text instead: toolkits that ask IBus without waiting (Qt, GTK) send a let-through key
/// back to the application later than a commit that follows it, so fast typing would reach
/// the field out of order. Keys that type no text (BackSpace, Return, arrows) and chords still
/// go to the application as keys.
ImeAnswer CommittedText(const ImeKey &key, ImeAnswer answer)
{
    if (answer.consumed || key.release || ImeIsChord(key) || !answer.preedit.isEmpty() || !answer.candidates.isEmpty())
        return answer;
    const QString typed = ImeKeyText(key.keysym);
    if (typed.size() != 1 || !typed.front().isPrint())
        return answer;
    answer.consumed = true;
    answer.commit += typed;
    return answer;
}

gboolean ProcessKeyEvent(IBusEngine *engine, guint keyval, guint /*keycode*/, guint state)
{
    const ImeKey key{keyval, ImeModifiersFromState(state), (state & IBUS_RELEASE_MASK) != 0};
    return Answer(engine, [&](ImeSession &session) { return CommittedText(key, session.Key(key)); });
}

void ResetContext(IBusEngine *engine)
{
    Answer(engine, [](ImeSession &session) { return session.Reset(); });
}

void FocusIn(IBusEngine *engine)
{
    TakeSymbols(Self(engine));
}

void FocusOut(IBusEngine *engine)
{
    ResetContext(engine);
}

/// The panel's own moves and clicks, as the keys that do the same.
void PressKey(IBusEngine *engine, guint keyval)
{
    ProcessKeyEvent(engine, keyval, 0, 0);
    ProcessKeyEvent(engine, keyval, 0, IBUS_RELEASE_MASK);
}

void CursorUp(IBusEngine *engine)
{
    PressKey(engine, ImeKeysym::Up);
}

void CursorDown(IBusEngine *engine)
{
    PressKey(engine, ImeKeysym::Down);
}

void CandidateClicked(IBusEngine *engine, guint index, guint /*button*/, guint /*state*/)
{
    // The digit of the slot, as the labels show them.
    if (index < ImeSlotDigits.size())
        PressKey(engine, guint(ImeSlotDigits[index]));
}

void quillmaren_engine_init(QuillmarenEngine *self)
{
    self->context = nullptr;
    self->table =
        IBUS_LOOKUP_TABLE(g_object_ref_sink(ibus_lookup_table_new(guint(ImeSlotDigits.size()), 0, TRUE, TRUE)));
    for (guint i = 0; i < ImeSlotDigits.size(); ++i) {
        const char label[] = {ImeSlotDigits[i], '\0'};
        ibus_lookup_table_set_label(self->table, i, ibus_text_new_from_string(label));
    }
}

void quillmaren_engine_constructed(GObject *object)
{
    G_OBJECT_CLASS(quillmaren_engine_parent_class)->constructed(object);
    QuillmarenEngine *self = Self(IBUS_ENGINE(object));
    // The engine's name is a construction property: only now is the mode known.
    const char *name = ibus_engine_get_name(IBUS_ENGINE(object));
    const bool phonetic = name && std::strcmp(name, PhoneticEngineName) == 0;
    try {
        self->context = new Context(phonetic ? ImeSession::Mode::Phonetic : ImeSession::Mode::Accent);
    } catch (...) {
        // Without a session the context gets every key as it was typed.
        g_printerr("ibus-engine-quillmaren: no memory for an input context; its keys pass through\n");
        return;
    }
    TakeSymbols(self);
}

void quillmaren_engine_destroy(IBusObject *object)
{
    QuillmarenEngine *self = Self(IBUS_ENGINE(object));
    delete self->context;
    self->context = nullptr;
    g_clear_object(&self->table);
    IBUS_OBJECT_CLASS(quillmaren_engine_parent_class)->destroy(object);
}

void quillmaren_engine_class_init(QuillmarenEngineClass *klass)
{
    G_OBJECT_CLASS(klass)->constructed = quillmaren_engine_constructed;
    IBUS_OBJECT_CLASS(klass)->destroy = quillmaren_engine_destroy;
    IBusEngineClass *engine = IBUS_ENGINE_CLASS(klass);
    engine->process_key_event = ProcessKeyEvent;
    engine->focus_in = FocusIn;
    engine->focus_out = FocusOut;
    engine->reset = ResetContext;
    engine->disable = ResetContext;
    engine->cursor_up = CursorUp;
    engine->cursor_down = CursorDown;
    engine->candidate_clicked = CandidateClicked;
}

}  // namespace

GType QuillmarenEngineType()
{
    return quillmaren_engine_get_type();
}
