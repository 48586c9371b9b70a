#pragma once

#include <QTableView>

#include <functional>
#include <optional>

class OpenBook;
class QMenu;
class SettingsStore;
class SpeechPlayer;
class WordListModel;
struct Settings;
struct WordBook;

/// The word list (ListView1): the open book's words in a table that keeps its own column
/// widths in the settings, its row height, the number column wide enough for the book and the
/// word order's exchange of the first and fifth column. It holds the row actions of its
/// context menu (PopupMenu1), enables them while a word is selected, speaks the selected word
/// (発音を聞く, F7) and takes Ctrl+Z and Ctrl+Y for the book's undo and redo while it has the
/// focus.
class WordListView : public QTableView
{
    Q_OBJECT

public:
    /// The main window's actions on the selected word and on the open book's history.
    struct RowActions {
        QAction *ModWord, *MoveWord, *DelWord;
        QAction *UndoWord, *RedoWord;
    };

    WordListView(SettingsStore &store, const OpenBook &book, RowActions actions, QWidget *parent);

    /// The widths as saved, whatever the word order (no exchange at start), and that order.
    void RestoreColumns(bool foreignFirst);
    /// The word order changes: each field keeps its width when it changes column.
    void SwitchWordOrder(bool foreignFirst);
    bool ForeignFirst() const;
    /// The column widths into ColWidth0..ColWidth5.
    void SaveColumnWidths();
    /// The rows take the height LV1LNHeight says (at least a line of the list's font); while
    /// the list is hidden, when it shows.
    void ApplyRowHeight();
    /// Widens the number column to the book's largest number when it needs more room.
    void FitNumberColumn();
    /// The language's display name for the captions.
    void SetLanguageName(const QString &languageName);
    /// Column 2's caption, after the type of the book just read.
    void SetPhoneticCaption(const QString &caption);
    QString ColumnCaption(int column) const;
    /// The current language's name as the foreign column's caption shows it.
    QString ForeignCaption() const;

    /// The selected word's row (0-based), if any.
    std::optional<int> SelectedWord() const;
    /// Selects a word and scrolls it into view, as a click does.
    void SelectWord(qsizetype row);
    /// The row actions are enabled while a word is selected.
    void UpdateRowActions();

    /// Who speaks the words, and the open book's language code ("E" … "G"); without a player
    /// the list has no 発音を聞く.
    void SetSpeech(SpeechPlayer *speech, std::function<QString()> languageCode);

signals:
    /// A double click hands a word to the input areas: the second field's text and the foreign
    /// text (empty: the input area is left as it is).
    void TakeOverRequested(const QString &secondField, const QString &foreign);
    /// A column's caption was clicked.
    void SortRequested(int column);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void TakeOverWord(const QModelIndex &index);
    /// 発音を聞く: the selected word's foreign text is spoken; when speech cannot work, says why.
    void SpeakWordExecute();
    /// The context menu's 発音を聞く says whether speech can work, and why not.
    void ShowSpeakWordState();

    SettingsStore &store_;
    const Settings &settings_;
    const WordBook &book_;
    WordListModel *model_;
    RowActions actions_;
    bool rowHeightPending_ = false;  ///< ApplyRowHeight waits for the list's show
    SpeechPlayer *speech_ = nullptr;
    std::function<QString()> languageCode_;

    QMenu *PopupMenu1 = nullptr;
    QAction *SpeakWord = nullptr;  ///< 発音を聞く (F7 in the word list)
};
