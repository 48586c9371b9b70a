/*
 * Builds the main window and routes its parts together: the menu actions, the toolbar, the option
 * side panel, the input area with its pads, the three pages, the transfer controller and the
 * search window. The settings live in session_'s store; the parts change them there and report
 * everything else by signals, which this window passes on to the other parts. Start-up runs in a
 * fixed order: the constructor builds and connects, FormCreate loads the session and shows the
 * settings, and the first show places the window and then runs FormShow once. Closing asks about
 * unsaved text, writes the open book and saves the session in FormClose. Page switches go through
 * PageChanged, and most size changes end in FormResize.
 */
#include "mainwindow/TMainFrm.h"

#include "app/Language.h"
#include "dialogs/FileErrorText.h"
#include "dialogs/InstalledFonts.h"
#include "dialogs/MessageSeam.h"
#include "mainwindow/AppIcon.h"
#include "mainwindow/InputArea.h"
#include "mainwindow/InputPage.h"
#include "mainwindow/LearningRecordWiring.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/MainToolbar.h"
#include "mainwindow/OptionSidePanel.h"
#include "mainwindow/PadPanel.h"
#include "mainwindow/PageHeights.h"
#include "mainwindow/TextFileCommands.h"
#include "mainwindow/ToolCommands.h"
#include "mainwindow/TrainingWordJump.h"
#include "pads/TIPAboard1.h"
#include "pads/TQuillmaren2.h"
#include "pads/TQuillmaren5.h"
#include "training/TrainingPage.h"
#include "transfer/TransferController.h"
#include "transfer/TransferMode.h"
#include "wordbook/TSearchFrm.h"
#include "wordbook/WordBookPage.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSplitter>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

TMainFrm::TMainFrm(const AppPaths &paths, QWidget *parent) : QMainWindow(parent), paths_(paths)
{
    setObjectName(QStringLiteral("TMainFrm"));
    QFont windowFont = InstalledFont(QStringLiteral("Tahoma"));
    windowFont.setPixelSize(13);
    setFont(windowFont);
    // This floor is replaced by PlaceWindow before the first show, once the screen is known.
    setMinimumSize(740, 730);

    menus_ = std::make_unique<MainMenus>(this);
    toolbar_ = new MainToolbar(session_.Store(), transferOptions_,
                               {menus_->Exit1, menus_->AllClear, menus_->PDisp, menus_->RegWord, menus_->ModWord,
                                menus_->Search, menus_->Transfer},
                               this);
    statusBar_ = new MainStatusBar(this);
    setStatusBar(statusBar_);
    // The upper area and the pages are built before anything below, because the rest of the
    // constructor connects to the input area, the panels and the pages.
    upperArea_ = BuildUpperArea();
    BuildPages();

    auto *central = new QWidget(this);
    auto *column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(toolbar_);
    // PageHeights handles the splitter between the upper area and the pages, and the callback
    // tells it whether the training page is current.
    pageHeights_ = new PageHeights(
        upperArea_, PageControl1, [this] { return PageControl1->currentIndex() == Training; }, central);
    connect(pageHeights_, &PageHeights::PagesFilledWindow, this, &TMainFrm::PagesFilledWindow);
    connect(pageHeights_, &PageHeights::PagesAtStandardHeight, this, &TMainFrm::PagesAtStandardHeight);
    column->addWidget(pageHeights_->Splitter(), 1);
    setCentralWidget(central);

    // leaveTraining does nothing unless the training page is current.
    const auto leaveTraining = [this] {
        if (PageControl1->currentIndex() == Training)
            PageControl1->setCurrentIndex(WordBook);  // PageChanged leaves the training and shrinks
    };
    trainingWordJump_ = new TrainingWordJump({*wordBookPage_, *menus_->ModWord, leaveTraining}, this);

    QPlainTextEdit *Memo1 = inputArea_->Memo();
    // The input area asks for its pads through these callbacks at each use, so it gets whichever
    // pad the current page and the PAD表示 button give (see MemoLetterPad).
    inputArea_->SetPads(
        {[this] { return MemoLetterPad(); }, [this]() -> ComposePad * { return padPanel_->LetterPad(); },
         [this] { return padPanel_->PhoneticPad(); }, [this] { return wordBookPage_->FillInBookOpen(); }});
    // The window watches the memo's resizes (see eventFilter) so it can refit the language panel.
    Memo1->installEventFilter(this);

    transfer_ = new TransferController(session_.Get(), transferOptions_, paths_.SysFolder, Memo1,
                                       inputArea_->SecondField(), this);
    connect(transfer_, &TransferController::TargetKnownChanged, toolbar_, &MainToolbar::ShowTargetKnown);
    connect(transfer_, &TransferController::ClearFieldsRequested, inputArea_, &InputArea::Clear);
    connect(menus_->Transfer, &QAction::triggered, transfer_, &TransferController::TransferExecute);
    // On each change of state, the controller is told whether the application is active; the value
    // is true only for ApplicationActive.
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, transfer_,
            [this](Qt::ApplicationState state) { transfer_->ApplicationActivated(state == Qt::ApplicationActive); });

    connect(PageControl1, &QTabWidget::currentChanged, this, &TMainFrm::PageChanged);
    // Both exit actions only close the window, so closeEvent decides whether the program really
    // ends.
    connect(menus_->Exit1, &QAction::triggered, this, &QWidget::close);
    connect(menus_->N31, &QAction::triggered, this, &QWidget::close);
    connect(menus_->AllClear, &QAction::triggered, inputArea_, &InputArea::Clear);
    connect(menus_->PDisp, &QAction::triggered, this, &TMainFrm::ToggleSecondField);
    inputArea_->ConnectEditCommands({menus_->EditUndo1, menus_->EditCut1, menus_->EditCopy1, menus_->EditPaste1,
                                     menus_->EditDelete1, menus_->EditSelectAll1, menus_->N34});
    inputArea_->FollowEditMenu(findChild<QMenu *>(QStringLiteral("E1")));
    ConnectToolbar();
    ConnectSidePanel();
    ConnectSettings();
    auto *tools = new ToolCommands(session_, paths_.HelpFolder + QStringLiteral("/HowToUse2.pdf"), Memo1,
                                   inputArea_->SecondField(),
                                   {menus_->N36, menus_->N37, menus_->N38, menus_->N20, menus_->N21, menus_->O1}, this);
    connect(tools, &ToolCommands::CloseRequested, this, &QWidget::close);
    // The wiring builds book keys as BookKeyOf does and finds a kind's folder for the current
    // language; the window owns it.
    new LearningRecordWiring(
        {*menus_->ShowLearning, *PageControl1, WordBook, Training, *wordBookPage_, *trainingPage_, learning_,
         [this](int kind, const QString &fileName, const QString &title) { return BookKeyOf(kind, fileName, title); },
         [this](int kind) { return BookFolder(paths_.DocFolder, settings().CurrentLanguage(), kind); }},
        this);

    // FormCreate changes settings and sets controls that emit signals, so it runs only after every
    // connection above is made.
    FormCreate();
    // After the start-up set the input area up: the text counts as unchanged.
    textFiles_ =
        new TextFileCommands(Memo1, paths_.UsrFolder, {menus_->N27, menus_->N28, menus_->N29, menus_->N33}, this);
    connect(findChild<QMenu *>(QStringLiteral("F1")), &QMenu::aboutToShow, textFiles_,
            &TextFileCommands::UpdateActions);
}

bool TMainFrm::TextModified() const
{
    return textFiles_->TextModified();
}

void TMainFrm::ConnectSettings()
{
    // Only a change of the folder names reaches the training page's folder-step caption; other
    // aspects are ignored here.
    connect(&session_.Store(), &SettingsStore::Changed, this, [this](SettingsStore::Aspects what) {
        if (what & SettingsStore::Aspect::FolderNames)
            trainingPage_->CaptionFolderStep();
    });
    connect(&session_, &Session::SampleBooksRefreshed, wordBookPage_, &WordBookPage::RefreshBookList);
}

TMainFrm::~TMainFrm() = default;

void TMainFrm::FormCreate()
{
    // A failed start is reported to the user, but start-up continues with the settings as they
    // are.
    if (const std::optional<FileError> error = session_.Start())
        MessageSeam::Notify(this, VersionMarkerErrorText(*error));
    // A mode outside the eight is taken as the default, so the display and the transfer agree.
    session_.Store().Change([](Settings &s) { s.TransMode = TransferMode(s.TransMode).Value(); });
    transferOptions_.ResetBuffers();
    InitCaptions();
    // The side panel gets the stretch state from PageHeights, because InitOptions takes it as an
    // argument rather than from the settings.
    sidePanel_->InitOptions(pageHeights_->StretchDown());
    // Refreshes the side panel's language display and the word-book page for the current InpMode.
    SwitchLanguage();
    inputArea_->ApplySecondFieldFont();
    inputPage_->CreatePads();
}

void TMainFrm::InitCaptions()
{
    // 1. Actions and the toolbar.
    menus_->InitWB->setEnabled(true);
    // With no book open, InitWB stays enabled while the book and word actions are disabled.
    for (QAction *action : {menus_->ChangeProp, menus_->DelWB, menus_->CloseWB, menus_->RegWord, menus_->MoveWord,
                            menus_->DelWord, menus_->ModWord})
        action->setEnabled(false);
    // No text file is open yet: 上書き保存 and 閉じる wait for one.
    menus_->N28->setEnabled(false);
    menus_->N33->setEnabled(false);
    // 2. Names of the language.
    language_.Switch(settings().InpMode, settings().RecFlagNumber);
    // 3. Timers.
    trainingWordJump_->Cancel();
    // 4-5. The toolbar's check boxes, transfer-mode display and main font and size.
    toolbar_->InitToolbar();
    // 6. Fields.
    inputArea_->ApplySecondFieldFont();
    inputArea_->Memo()->clear();
    inputArea_->ApplyMemoFont();
    // 7. The easy manual shows its contents.
    inputPage_->InitHelp();
    // 9. Folder buttons and the word order.
    wordBookPage_->InitCaptions(language_);
    // 10. The training page.
    trainingPage_->InitCaptions();
    // 11. The second field.
    menus_->PDisp->setChecked(settings().PFlg);
    inputArea_->SecondField()->setVisible(settings().PFlg);
    // 12. Pages.
    PageControl1->setTabText(EuropeanInput, QStringLiteral("欧文入力"));
    PageControl1->setTabText(WordBook, QStringLiteral("単語帳"));
    PageControl1->setTabText(Training, QStringLiteral("トレーニング"));
    // Signals are blocked so that choosing the first page here does not run PageChanged during
    // start-up; FormShow later picks the stored first page with signals on.
    PageControl1->blockSignals(true);
    PageControl1->setCurrentIndex(EuropeanInput);
    PageControl1->blockSignals(false);
}

void TMainFrm::setVisible(bool visible)
{
    // The place is applied before the window exists, so that it is taken as the frame's place
    // (as it is saved); once the window exists, Qt would take it as the client area's.
    if (visible && !shown_)
        PlaceWindow();
    QMainWindow::setVisible(visible);
}

void TMainFrm::PlaceWindow()
{
    const QScreen *screen = this->screen();
    // Without a screen, a 1024 × 768 screen is assumed and the whole screen is taken as available.
    const QSize screenSize = screen ? screen->geometry().size() : QSize(1024, 768);
    const QSize available = screen ? screen->availableGeometry().size() : screenSize;
    const Settings &s = settings();
    // 740 × 730 at the least, unless the screen (or the scale factor) leaves less room.
    setMinimumSize(MinimumWindowSize(available));
    const WindowGeometry g = GeometryToRestore(s, screenSize, available);
    resize(g.width, g.height);
    move(g.left, g.top);
    // The restored place is kept only when one was saved (MainLeft is not −1), position memory is
    // on and the restored width matches the saved one; otherwise centred_ asks moveEvent to centre
    // the framed window.
    centred_ = !(s.MainLeft != -1 && s.MemPosFlg && g.width == s.MainWidth);
}

void TMainFrm::moveEvent(QMoveEvent *event)
{
    QMainWindow::moveEvent(event);
    // A centred window is centred by its frame, whose size is known only once the window
    // manager has framed it.
    if (!centred_ || frameGeometry().size() == size())
        return;
    // Cleared before moving, so the moveEvent that this move causes returns at once. Example: a
    // 1920 × 1080 screen and a 760 × 770 frame put the window at (580, 155).
    centred_ = false;
    if (const QScreen *screen = this->screen()) {
        const QSize screenSize = screen->geometry().size();
        move((screenSize.width() - frameGeometry().width()) / 2, (screenSize.height() - frameGeometry().height()) / 2);
    }
}

void TMainFrm::showEvent(QShowEvent *event)
{
    // FormShow runs only on the first show; later shows skip it.
    if (!shown_) {
        shown_ = true;
        FormShow();
    }
    QMainWindow::showEvent(event);
}

void TMainFrm::FormShow()
{
    setWindowTitle(QStringLiteral("Quillmaren"));
    pageHeights_->ShowStandardHeights();
    inputPage_->LayoutPads();

    const int firstPage = settings().FirstPage;
    // A first page out of range is ignored, and the window stays on 欧文入力; a valid one reaches
    // PageChanged through currentChanged.
    if (firstPage >= 0 && firstPage < PageControl1->count())
        PageControl1->setCurrentIndex(firstPage);
    const bool wordBook = PageControl1->currentIndex() == WordBook;
    // PDisp and the PAD表示 button are usable only on the word-book page.
    menus_->PDisp->setEnabled(wordBook);
    sidePanel_->SetPadButtonEnabled(wordBook);

    wordBookPage_->FormShow();
    // The pad panel starts hidden at a height of one pixel, whatever page is shown.
    padPanel_->setFixedHeight(1);
    padPanel_->hide();
    inputArea_->Memo()->setFocus(Qt::OtherFocusReason);
}

void TMainFrm::closeEvent(QCloseEvent *event)
{
    // An open text file's unsaved changes are not dropped without asking.
    if (textFiles_ && !textFiles_->MayDropText()) {
        // Ignoring the event keeps the window open, and nothing else happens on this path.
        event->ignore();
        return;
    }
    // The open book's last changes reach its file (a failed write is told) before the end.
    wordBookPage_->FinishWrites();
    FormClose();
    QMainWindow::closeEvent(event);
}

void TMainFrm::FormClose()
{
    // The pads are released before anything is saved, even when the settings will not be written.
    padPanel_->ReleasePads();
    inputPage_->ReleasePads();
    // After the parameters were reset, neither the column widths nor the session are written.
    if (session_.ParametersReset())
        return;

    wordBookPage_->SaveColumnWidths();
    const QSize screenSize = screen() ? screen()->geometry().size() : QSize(1024, 768);
    // The session is given the window's place and size, the screen size, the current page and the
    // flag index; a failed write is reported.
    if (const std::optional<FileError> error = session_.Finish(
            {{x(), y(), width(), height()}, screenSize, PageControl1->currentIndex(), language_.FlagIndex}))
        MessageSeam::Notify(this, ParameterFileErrorText(*error));
}

void TMainFrm::ConnectToolbar()
{
    QPlainTextEdit *Memo1 = inputArea_->Memo();
    connect(toolbar_, &MainToolbar::MainFontChanged, this, [this](const QString &family) {
        inputArea_->ApplyMemoFont();
        inputPage_->RefreshPaletteFont(family);
    });
    connect(toolbar_, &MainToolbar::MainFontSizeChanged, inputArea_, &InputArea::ApplyMemoFont);
    connect(toolbar_, &MainToolbar::InputFocusRequested, Memo1, [Memo1] { Memo1->setFocus(Qt::OtherFocusReason); });
    connect(toolbar_, &MainToolbar::KanaToggled, inputArea_, &InputArea::ApplySecondFieldFont);
    connect(toolbar_, &MainToolbar::AutoPasteOff, transfer_, &TransferController::ForgetTarget);
    // Each transfer-mode item carries its mode number as data; choosing one stores that number and
    // redraws the toolbar's mode display.
    for (QAction *item : menus_->TransferModeItems) {
        connect(item, &QAction::triggered, this, [this, item] {
            session_.Store().Change([item](Settings &s) { s.TransMode = item->data().toInt(); });
            toolbar_->ShowTransferMode();
        });
    }
    // The marks are set from the stored mode each time the menu opens, so a mode changed elsewhere
    // shows here too.
    connect(menus_->M1, &QMenu::aboutToShow, this, [this] {
        for (QAction *item : menus_->TransferModeItems)
            item->setChecked(item->data().toInt() == settings().TransMode);
    });
}

void TMainFrm::ConnectSidePanel()
{
    connect(sidePanel_, &OptionSidePanel::LanguageChosen, this, [this] {
        SwitchLanguage();
        inputArea_->Memo()->setFocus(Qt::OtherFocusReason);
    });
    connect(sidePanel_, &OptionSidePanel::StretchDownToggled, pageHeights_, &PageHeights::SetStretchDown);
    connect(sidePanel_, &OptionSidePanel::PhoneticFontChanged, inputArea_, &InputArea::ApplyPhoneticFont);
    connect(sidePanel_, &OptionSidePanel::PadButtonToggled, this, &TMainFrm::TogglePadPanel);
    connect(sidePanel_, &OptionSidePanel::PresetChosen, this,
            [this] { inputPage_->ShowFreeSymbols(PageControl1->currentIndex() == EuropeanInput); });
    // The resize is queued with a zero-delay timer instead of being called inside the fold, so
    // FormResize runs only after the fold's own handling has returned.
    connect(sidePanel_, &OptionSidePanel::PanelsFolded, this,
            [this] { QTimer::singleShot(0, this, &TMainFrm::FormResize); });
    connect(padPanel_, &PadPanel::HeightChanged, this, &TMainFrm::FormResize);
    connect(wordBookPage_, &WordBookPage::TakeOverRequested, inputArea_, &InputArea::TakeOverWord);
    connect(wordBookPage_, &WordBookPage::ClearInputAreasRequested, inputArea_, &InputArea::Clear);
    connect(wordBookPage_, &WordBookPage::InputFocusRequested, inputArea_->Memo(),
            [this] { inputArea_->Memo()->setFocus(Qt::OtherFocusReason); });
    wordBookPage_->SetWordDialogServices(&engine_, PhoneticPadContext());
    wordBookPage_->SetSpeech(&speech_, [this] { return CurrentLanguageCode(); });
    connect(menus_->Search, &QAction::triggered, this, &TMainFrm::SearchExecute);
    connect(menus_->ResCall, &QAction::triggered, trainingPage_, &TrainingPage::ResCallExecute);
    connect(trainingPage_, &TrainingPage::BookChosen, this, &TMainFrm::TrainingBookChosen);
    connect(trainingPage_, &TrainingPage::TrainingBookLoaded, wordBookPage_, &WordBookPage::TakeTrainingBook);
    // Closing the open book clears the panel the training page shows the window's size in.
    connect(wordBookPage_, &WordBookPage::OpenBookChanged, this, [this] {
        if (PageControl1->currentIndex() == Training)
            ShowWindowSize();
    });
    connect(trainingPage_, &TrainingPage::EditWordRequested, trainingWordJump_, &TrainingWordJump::Request);
    connect(trainingPage_, &TrainingPage::TrainingEntered, trainingWordJump_, &TrainingWordJump::Cancel);
    // The word-book page asks at each use whether a jump from the training wants the book opened
    // at once.
    wordBookPage_->SetBookOpensAtOnce([this] { return trainingWordJump_->OpensBookAtOnce(); });
    connect(menus_->RegWord, &QAction::triggered, this, [this] {
        wordBookPage_->RegWordExecute(inputArea_->Memo()->toPlainText(), inputArea_->SecondField()->text());
    });
    connect(menus_->ModWord, &QAction::triggered, wordBookPage_, &WordBookPage::ModWordExecute);
}

TIPAboard::Context TMainFrm::PhoneticPadContext()
{
    // The font and the full-table flag are read through callbacks at each use, so the phonetic
    // pads follow later changes to the settings.
    return {paths_.TblFolder, [this] { return settings().IpaFullFlg; }, [this] { return settings().IPAFont; },
            [this](const QString &message) { MessageSeam::Notify(this, message); }};
}

void TMainFrm::SearchExecute()
{
    if (searchFrm_ && searchFrm_->isVisible()) {  // a closed one is only waiting to be deleted
        searchFrm_->raise();
        searchFrm_->activateWindow();
        return;
    }
    // Each new search window gets fresh connections and deletes itself when closed; through the
    // last callback it can have the word-book page finish its writes.
    searchFrm_ =
        new TSearchFrm({engine_, session_.Store(), paths_, PhoneticPadContext(), language_.LanguageName, &speech_,
                        [this] { return CurrentLanguageCode(); }, [this] { wordBookPage_->FinishWrites(); }},
                       this);
    searchFrm_->setAttribute(Qt::WA_DeleteOnClose);
    connect(searchFrm_, &TSearchFrm::InsertWordRequested, this, [this](const QString &foreign) {
        inputArea_->Memo()->setFocus(Qt::OtherFocusReason);
        inputArea_->Memo()->insertPlainText(foreign);
    });
    connect(searchFrm_, &TSearchFrm::EditWordRequested, this, &TMainFrm::EditSearchHit);
    connect(searchFrm_, &TSearchFrm::LongWorkShown, statusBar_, &MainStatusBar::ShowLongWork);
    connect(searchFrm_, &TSearchFrm::LongWorkEnded, statusBar_, &MainStatusBar::EndLongWork);
    searchFrm_->show();
}

void TMainFrm::EditSearchHit(int folder, const QString &fileName, qsizetype number)
{
    if (PageControl1->currentIndex() != WordBook)
        PageControl1->setCurrentIndex(WordBook);
    // The search window closes only when the word-book page reports that the hit was opened for
    // editing; the book panel's close call runs either way.
    if (wordBookPage_->EditSearchHit(folder, fileName, number) && searchFrm_ && searchFrm_->isVisible())
        searchFrm_->close();
    wordBookPage_->CloseBookPanelOnce();
}

void TMainFrm::SwitchLanguage()
{
    const Settings &s = settings();
    // When Switch returns true, the book folders for kinds 0, 1 and 2 are derived anew for the
    // language and InitWB is triggered.
    if (language_.Switch(s.InpMode, s.RecFlagNumber)) {
        paths_.BookAFolder = BookFolder(paths_.DocFolder, s.CurrentLanguage(), 0);
        paths_.BookGFolder = BookFolder(paths_.DocFolder, s.CurrentLanguage(), 1);
        paths_.BookSFolder = BookFolder(paths_.DocFolder, s.CurrentLanguage(), 2);
        menus_->InitWB->trigger();
    }
    sidePanel_->ShowLanguage();
    wordBookPage_->ShowLanguage(language_);
    if (PageControl1->currentIndex() == Training)
        trainingPage_->EnterTrainingPage();  // the books of the new language's folder
}

BookKey TMainFrm::BookKeyOf(int folderKind, const QString &fileName, const QString &title) const
{
    // The folder kind is clamped to the range 0 to 2 before it indexes the kinds table, so −1
    // gives kind 0 and 5 gives kind 2.
    return {CurrentLanguageCode(), BookFolderKinds()[std::size_t(qBound(0, folderKind, 2))], fileName, title};
}

QString TMainFrm::CurrentLanguageCode() const
{
    return Languages()[settings().CurrentLanguage()].code;
}

SpeechVoice TMainFrm::SpeechVoiceOf(const QString &languageCode) const
{
    const Settings &s = settings();
    SpeechVoice voice;
    voice.languageCode = languageCode;
    // The other variety is requested only for code "E" with SpeechBritishFlg set or code "P" with
    // SpeechEuroPtFlg set; every other case gets false.
    voice.otherVariety = (languageCode == u"E" && s.SpeechBritishFlg) || (languageCode == u"P" && s.SpeechEuroPtFlg);
    voice.rate = s.SpeechRate;
    voice.pitch = s.SpeechPitch;
    return voice;
}

std::optional<ComposePad *> TMainFrm::MemoLetterPad() const
{
    // nullopt means the memo has no pad, which is the case on the training page and on the
    // word-book page while PAD表示 is up; otherwise the optional holds that page's or panel's letter
    // pad.
    switch (PageControl1->currentIndex()) {
    case EuropeanInput: return inputPage_->LetterPad();
    case WordBook:
        if (sidePanel_->PadButtonDown())
            return padPanel_->LetterPad();
        return std::nullopt;
    default: return std::nullopt;
    }
}

void TMainFrm::ReloadPhoneticSymbolSet()
{
    padPanel_->ReloadPhoneticSymbolSet();
}

bool TMainFrm::StretchDown() const
{
    return pageHeights_->StretchDown();
}

void TMainFrm::PageChanged()
{
    const int page = PageControl1->currentIndex();
    // Start is disabled at every page change; TrainingBookChosen and PagesFilledWindow enable it
    // again once a book is loaded.
    trainingPage_->SetStartEnabled(false);
    if (page == EuropeanInput || page == Training) {
        // The European input page and the training page run without the second field and
        // the word-book pads.
        if (menus_->PDisp->isChecked() || settings().PFlg) {
            // The second field is put away through ToggleSecondField, which flips PFlg and then
            // sets the menu mark and the field's visibility from the stored value.
            menus_->PDisp->setChecked(false);
            ToggleSecondField();
        }
        menus_->PDisp->setEnabled(false);
        if (sidePanel_->PadButtonDown()) {
            sidePanel_->SetPadButtonDown(false);
            // The pad button is raised and the panel slid as a click would do it, and then the
            // panel is hidden and the button disabled.
            TogglePadPanel(false);
        }
        padPanel_->hide();
        sidePanel_->SetPadButtonEnabled(false);
    }
    if (page == Training) {
        // The training reads the books' files: the open book's last change must be in its file.
        wordBookPage_->FinishWrites();
        trainingPage_->EnterTrainingPage();
        FormResize();  // the window's size in the status bar
        // Returns here, so the training page skips LeaveTraining, the side panel's show and the
        // curtain below.
        return;
    }
    trainingPage_->LeaveTraining();
    if (page == EuropeanInput)
        inputArea_->Memo()->setFocus(Qt::OtherFocusReason);  // the page is for typing
    if (page == WordBook) {
        wordBookPage_->RefreshMasteredShares();
        menus_->PDisp->setEnabled(true);
        padPanel_->show();
        sidePanel_->SetPadButtonEnabled(true);
    }
    sidePanel_->show();
    // The curtain starts only once shown_ is set and the pages are off their standard height.
    if (shown_ && !pageHeights_->AtStandardHeight())
        StartCurtain();  // back to the normal height
}

void TMainFrm::StartCurtain()
{
    // The stretch check is cleared first, and through the side panel's toggled handler this also
    // reaches PageHeights::SetStretchDown.
    if (pageHeights_->StretchDown())
        sidePanel_->SetStretchDown(false);
    pageHeights_->StartCurtain();
}

void TMainFrm::TrainingBookChosen()
{
    // If a book is open, InitWB is triggered, and the book list's selection is then cleared.
    if (wordBookPage_->Book().IsOpen())
        menus_->InitWB->trigger();
    wordBookPage_->ClearBookSelection();
    // If the pages already fill the window, the book loads now; otherwise the curtain starts, and
    // PagesFilledWindow does the same loading when PageHeights reports it.
    if (pageHeights_->PagesFillWindow()) {
        trainingPage_->LowerProcedurePanel();
        trainingPage_->LoadTrainingBook();
        trainingPage_->SetStartEnabled(true);
        return;
    }
    StartCurtain();
}

void TMainFrm::PagesFilledWindow()
{
    // The stretch check follows the pages' height here, through the check box's handler.
    sidePanel_->SetStretchDown(true);
    trainingPage_->LowerProcedurePanel();
    trainingPage_->LoadTrainingBook();
    trainingPage_->SetStartEnabled(true, true);
}

void TMainFrm::PagesAtStandardHeight()
{
    sidePanel_->show();
    trainingWordJump_->PagesShrunk();
}

void TMainFrm::ToggleSecondField()
{
    // PFlg is flipped in the store first, and the menu mark and the field's visibility are then
    // set from the stored value.
    session_.Store().Change([](Settings &s) { s.PFlg = !s.PFlg; });
    menus_->PDisp->setChecked(settings().PFlg);
    inputArea_->SecondField()->setVisible(settings().PFlg);
}

void TMainFrm::TogglePadPanel(bool down)
{
    padPanel_->Slide(down);
}

bool TMainFrm::eventFilter(QObject *watched, QEvent *event)
{
    // Only resizes of the memo are acted on; the base class's answer is returned, so the event
    // still goes on.
    if (event->type() == QEvent::Resize && watched == inputArea_->Memo())
        FormResize();
    return QMainWindow::eventFilter(watched, event);
}

void TMainFrm::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    // A new window size lays the letter pad out again, which also ends a pending trigger.
    if (TQuillmaren2 *pad = inputPage_->LetterPad())
        pad->LayoutPad();
    FormResize();
}

void TMainFrm::ShowWindowSize()
{
    statusBar_->ShowWindowSize(size());
}

void TMainFrm::FormResize()
{
    toolbar_->ShowFontNameStart();
    // On the training page the status bar shows the window's size; on the other pages the title is
    // blanked when no book is open.
    if (PageControl1->currentIndex() == Training)
        ShowWindowSize();
    else if (!wordBookPage_->OpenBookType())
        statusBar_->ShowTitle({});

    // fields adds up the memo, the pad panel when it is open and the second field when PFlg is
    // set; with all three, 300 + 120 + 30 = 450, which FitLanguagePanel then measures against its
    // headers.
    const int padPanel = padPanel_->IsOpen() ? padPanel_->height() : 0;
    const bool secondField = settings().PFlg;
    const int fields =
        inputArea_->Memo()->height() + padPanel + (secondField ? inputArea_->SecondField()->height() : 0);
    sidePanel_->FitLanguagePanel(fields, secondField);
}
