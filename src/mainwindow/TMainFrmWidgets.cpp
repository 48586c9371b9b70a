// Construction of the main window's own widgets, one area at a time: the input area and the
// page control. Behaviour lives in TMainFrm.cpp.
#include "mainwindow/PageSheet.h"
#include "mainwindow/TMainFrm.h"

#include "app/Language.h"
#include "dialogs/BusyWork.h"
#include "dialogs/MessageSeam.h"
#include "dialogs/StatusProgress.h"
#include "mainwindow/InputArea.h"
#include "mainwindow/InputPage.h"
#include "mainwindow/MainMenus.h"
#include "mainwindow/MainStatusBar.h"
#include "mainwindow/Named.h"
#include "mainwindow/OptionSidePanel.h"
#include "mainwindow/PadPanel.h"
#include "mainwindow/TextFileCommands.h"
#include "training/TrainingPage.h"
#include "wordbook/WordBookPage.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QVBoxLayout>

// Builds Panel1 as one row. On the left is a stretching column that stacks the second field, then
// Memo1, which takes the column's spare height, then the pad panel. The option side panel comes
// after that column. The input area is made here, and BuildPages later hands inputArea_->Memo() to
// the input page, so this must run first.
QWidget *TMainFrm::BuildUpperArea()
{
    auto *upper = Named(new QWidget, "Panel1");
    auto *row = new QHBoxLayout(upper);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);

    auto *fields = new QVBoxLayout;
    fields->setSpacing(1);
    inputArea_ = new InputArea(engine_, session_.Store(), upper, this);
    fields->addWidget(inputArea_->SecondField());
    fields->addWidget(inputArea_->Memo(), 1);

    // The callback reads wordBookPage_ each time it is asked, not now. wordBookPage_ is still null
    // until BuildPages runs, so the null check makes it answer false until then.
    padPanel_ = new PadPanel(
        engine_, session_.Store(), PhoneticPadContext(), inputArea_->Memo(), inputArea_->SecondField(),
        [this] { return wordBookPage_ && wordBookPage_->FillInBookOpen(); }, upper);
    fields->addWidget(padPanel_);
    row->addLayout(fields, 1);

    sidePanel_ = new OptionSidePanel(session_.Store(), transferOptions_, language_, upper);
    row->addWidget(sidePanel_);
    return upper;
}

// Makes three PageSheet tabs with empty captions, at indices 0, 1 and 2 to match the Page enum,
// and puts one page on each. menus_ and statusBar_ are dereferenced or connected here, so they
// must already exist.
void TMainFrm::BuildPages()
{
    PageControl1 = Named(new QTabWidget, "PageControl1");
    TabSheet1 = Named<QWidget>(new PageSheet, "TabSheet1");
    TabSheet2 = Named<QWidget>(new PageSheet, "TabSheet2");
    TabSheet3 = Named<QWidget>(new PageSheet, "TabSheet3");
    PageControl1->addTab(TabSheet1, QString());
    PageControl1->addTab(TabSheet2, QString());
    PageControl1->addTab(TabSheet3, QString());

    inputPage_ = new InputPage(engine_, session_.Store(), inputArea_->Memo(), TabSheet1);
    // Aggregate initialisation: these actions must stay in the order of WordBookActions' fields,
    // or a page button ends up with the wrong action.
    const WordBookActions bookActions{menus_->NewWordBook, menus_->ChangeProp, menus_->DelWB,    menus_->CloseWB,
                                      menus_->InitWB,      menus_->OpenWB,     menus_->RegWord,  menus_->ModWord,
                                      menus_->DelWord,     menus_->MoveWord,   menus_->N501,     menus_->bookG1,
                                      menus_->ExportText,  menus_->ImportText, menus_->UndoWord, menus_->RedoWord};
    wordBookPage_ = new WordBookPage(session_.Store(), paths_, bookActions, TabSheet2);
    // The page announces; the window's status bar shows.
    connect(wordBookPage_, &WordBookPage::BookTitleAnnounced, statusBar_, &MainStatusBar::ShowTitle);
    connect(wordBookPage_, &WordBookPage::FolderAnnounced, statusBar_, &MainStatusBar::ShowFolder);
    connect(wordBookPage_, &WordBookPage::LongWorkShown, statusBar_, &MainStatusBar::ShowLongWork);
    connect(wordBookPage_, &WordBookPage::LongWorkEnded, statusBar_, &MainStatusBar::EndLongWork);
    // Most of the training page's inputs are lambdas, read when the page asks, not copied now.
    // textFiles_ and wordBookPage_ are dereferenced without a check, so both must exist by the
    // time the page first calls them.
    trainingPage_ =
        new TrainingPage({engine_, session_.Get(), [this] { return wordBookPage_->CurrentFolderPath(); },
                          [this] { return textFiles_->TextFolder(); }, [this] { return language_.LanguageName; },
                          [this] { return height(); }, QuizRandom::ClockSeed, &learning_,
                          [this](const QString &fileName, const QString &title) {
                              return BookKeyOf(wordBookPage_->CurrentFolder(), fileName, title);
                          },
                          &speech_, [this] { return CurrentLanguageCode(); },
                          [this](const QString &caption, const std::function<void()> &work) {
                              // The progress display is created on the first long job and reused
                              // by later ones. The status bar is told to follow it only once, at
                              // creation.
                              if (!trainingProgress_) {
                                  trainingProgress_ = new StatusProgress(this);
                                  statusBar_->Follow(trainingProgress_);
                              }
                              RunBusy(trainingProgress_, caption, work);
                          }},
                         TabSheet3);
    // Each page is given a margin-free layout on its own tab sheet (the parent passed at
    // construction), so it fills the sheet.
    for (QWidget *page : std::initializer_list<QWidget *>{inputPage_, wordBookPage_, trainingPage_}) {
        auto *layout = new QVBoxLayout(page->parentWidget());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(page);
    }
}
