#pragma once

#include <QWidget>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class SettingsStore;
class TShape;
class TransferOptions;
struct Settings;

/// The main window's toolbar (CoolBar1): buttons for the window's actions, カナ, the automatic
/// paste with its indicator, the transfer-mode display and the main font and size. Its controls
/// change their settings at once through the store; effects beyond the settings reach the
/// window through the signals.
class MainToolbar : public QWidget
{
    Q_OBJECT

public:
    /// The actions the toolbar's buttons run, left to right.
    struct Actions {
        QAction *exit, *clear, *phonetic, *registerWord, *editWord, *search, *transfer;
    };

    MainToolbar(SettingsStore &store, TransferOptions &transferOptions, const Actions &actions, QWidget *parent);
    ~MainToolbar() override;

    /// Shows the settings in the controls (at start-up).
    void InitToolbar();
    /// The transfer mode of the settings in the display, in the colours of its kind.
    void ShowTransferMode();
    /// Whether the automatic paste knows the window it pastes into (the red indicator).
    void ShowTargetKnown(bool known);
    /// A font name longer than its box shows from its start (after a resize).
    void ShowFontNameStart();

signals:
    void KanaToggled();
    /// The automatic paste was turned off.
    void AutoPasteOff();
    void MainFontChanged(const QString &family);
    void MainFontSizeChanged();
    /// A font or size was chosen from its list: the input area takes the keys again.
    void InputFocusRequested();

private:
    void BuildControls(const Actions &actions);
    void ConnectControls();

    SettingsStore &store_;
    const Settings &settings_;
    TransferOptions &transferOptions_;
    QMetaObject::Connection fontNameLeft_;  ///< the font box's start shown when it loses the focus
    QCheckBox *CheckBox10 = nullptr;        ///< カナ
    TShape *Shape1 = nullptr;               ///< automatic-paste indicator
    QCheckBox *CheckBox1 = nullptr;         ///< automatic paste
    QLineEdit *Edit2 = nullptr;             ///< transfer-mode display
    QLabel *Label28 = nullptr;              ///< "発音" over the mode display in phonetic modes
    QComboBox *ComboBox2 = nullptr;         ///< main font
    QComboBox *ComboBox3 = nullptr;         ///< main size
};
