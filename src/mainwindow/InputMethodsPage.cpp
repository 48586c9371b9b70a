/*
 * Builds the settings page that shows, for IBus and for fcitx5, whether the program's engine and
 * the framework itself are installed, beside a scrolling HTML guide to installing, adding,
 * switching and using the input methods. The constructor lays out an intro label, a grid of two
 * headings, two captions and four state labels, and a text browser. It then detects both
 * frameworks once through the given lookup and passes the two states to ShowStates. ShowStates
 * fills the four labels through the helpers below and rebuilds the whole guide, so every widget
 * must exist before it runs.
 */
#include "mainwindow/InputMethodsPage.h"

#include "app/FirstRunInstall.h"
#include "mainwindow/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The engine column depends only on whether the engine package is found.
QString EngineText(const ImeFrameworkState &state)
{
    return state.engineInstalled ? QStringLiteral("インストール済み") : QStringLiteral("未インストール");
}

QString FrameworkText(const ImeFrameworkState &state)
{
    // The order of the checks decides the text: a framework that needs a restart reads as such
    // even while it runs, and the installed flag is read only when it neither needs a restart nor
    // runs.
    if (state.restartNeeded)
        return QStringLiteral("再起動が必要");
    if (state.running)
        return QStringLiteral("動作中");
    return state.frameworkInstalled ? QStringLiteral("インストール済み") : QStringLiteral("未インストール");
}

/// The first step for a framework whose engine is missing: its package, made beside the
/// program's own by the build (there is no package archive to fetch it from).
QString InstallStep(const ImeFrameworkState &state, const char *package)
{
    // An installed engine gives an empty step, so the 用意 paragraph goes straight on to the logout
    // advice. The single multi-argument arg fills both %1 markers with the package and %2 with
    // ProgramVersion, so "quillmaren-ibus" becomes "./quillmaren-ibus_<version>_amd64.deb".
    if (state.engineInstalled)
        return {};
    // The command on a line of its own, where it fits unbroken, to be read and copied as it is.
    return QStringLiteral("%1 パッケージをインストールして下さい<br>（sudo apt install ./%1_%2_amd64.deb）。<br>")
        .arg(QLatin1String(package), ProgramVersion);
}

}  // namespace

InputMethodsPage::InputMethodsPage(const ImeLookup &lookup, QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("InputMethodsPage"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(4);
    auto *intro = Named(new QLabel(QStringLiteral("トリガーキーと発音記号の候補は、入力メソッドとしてほかのアプリでも"
                                                  "使えます。Mozc や Anthy と並べて追加して下さい。"),
                                   this),
                        "InputMethodsIntro");
    intro->setWordWrap(true);
    column->addWidget(intro);

    // Row 0 holds the headings in columns 1 and 2, rows 1 and 2 hold IBus and fcitx5 with their
    // captions in column 0, and the stretch on empty column 3 keeps the three used columns packed
    // to the left.
    auto *grid = new QGridLayout;
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(2);
    grid->addWidget(Named(new QLabel(QStringLiteral("Quillmaren のエンジン"), this), "EngineHeading"), 0, 1);
    grid->addWidget(Named(new QLabel(QStringLiteral("入力メソッド本体"), this), "FrameworkHeading"), 0, 2);
    grid->addWidget(Named(new QLabel(QStringLiteral("■IBus"), this), "IBusCaption"), 1, 0);
    grid->addWidget(Named(new QLabel(QStringLiteral("■fcitx5"), this), "Fcitx5Caption"), 2, 0);
    IBusEngineState = Named(new QLabel(this), "IBusEngineState");
    IBusFrameworkState = Named(new QLabel(this), "IBusFrameworkState");
    Fcitx5EngineState = Named(new QLabel(this), "Fcitx5EngineState");
    Fcitx5FrameworkState = Named(new QLabel(this), "Fcitx5FrameworkState");
    grid->addWidget(IBusEngineState, 1, 1);
    grid->addWidget(IBusFrameworkState, 1, 2);
    grid->addWidget(Fcitx5EngineState, 2, 1);
    grid->addWidget(Fcitx5FrameworkState, 2, 2);
    grid->setColumnStretch(3, 1);
    column->addLayout(grid);

    // The steps are longer than the page: they scroll, as the easy manual's answers do.
    HowToAddText = Named(new QTextBrowser(this), "HowToAddText");
    // With link opening off, a click on a link leaves the shown text in place instead of loading
    // another page into the browser.
    HowToAddText->setOpenLinks(false);
    QFont smaller = font();
    smaller.setPixelSize(13);
    HowToAddText->setFont(smaller);
    // The default style sheet applies to HTML set after it, so it has to be in place before
    // ShowStates calls setHtml at the end of the constructor.
    HowToAddText->document()->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 6px; }"));
    // A stretch of 1 gives the browser all height the intro and the grid leave over.
    column->addWidget(HowToAddText, 1);

    // Detection runs only here, so the states shown are those of the moment the page was built.
    const ImeStates states = DetectImes(lookup);
    ShowStates(states.ibus, states.fcitx5);
}

QString InputMethodsPage::Caption()
{
    return QStringLiteral("他のアプリで入力");
}

void InputMethodsPage::ShowStates(const ImeFrameworkState &ibus, const ImeFrameworkState &fcitx5)
{
    IBusEngineState->setText(EngineText(ibus));
    IBusFrameworkState->setText(FrameworkText(ibus));
    Fcitx5EngineState->setText(EngineText(fcitx5));
    Fcitx5FrameworkState->setText(FrameworkText(fcitx5));

    // These names go into both 追加 lines through the single arg below, which fills both %1 markers.
    const QString names = QStringLiteral("「Quillmaren 欧文アクセント」か「Quillmaren 発音記号」");
    QString html = QStringLiteral("<p><b>■用意</b><br>");
    html += InstallStep(ibus, "quillmaren-ibus");
    html += InstallStep(fcitx5, "quillmaren-fcitx5");
    // A framework reads its engines only as it starts: a package installed while it runs shows
    // nowhere until it starts again.
    html += QStringLiteral("インストールしたら、一度ログアウトしてログインし直して下さい"
                           "（または端末で ibus restart ／ fcitx5 -r）。");
    // The advice to use the one marked 動作中 appears only when both frameworks are installed.
    if (ibus.frameworkInstalled && fcitx5.frameworkInstalled)
        html += QStringLiteral("<br>IBus と fcitx5 の両方があります。「動作中」の方を使って下さい。");
    html +=
        QStringLiteral("</p><p><b>■追加</b><br>"
                       "GNOME（IBus）：「設定 › キーボード › 入力ソース」で ＋ を押し、「日本語」から%1を選びます。<br>"
                       "GNOME 以外の IBus：ibus-setup の「入力メソッド › 追加 › 日本語」から選びます。<br>"
                       "fcitx5：fcitx5-configtool の「入力メソッド」で、日本語の下の%1を追加します。</p>"
                       "<p><b>■切り替え</b><br>"
                       "IBus：Super+Space（Mozc や Anthy との切り替えと同じキー）。<br>"
                       "fcitx5：Ctrl+Space で入力メソッドのオンとオフ。入力メソッドを移るキーと順番は"
                       "fcitx5-configtool の「グローバルオプション」にあります。トレイのメニューでも選べます。</p>")
            .arg(names);
    html += QStringLiteral("<p><b>■使い方</b><br>"
                           "欧文アクセント：Quillmaren の入力欄と同じです（]、e の順に押すと é）。"
                           "押したトリガーキーは下線付きで待ち、Esc か BackSpace で取り消せます。"
                           "[ ] ^ ~ \\ そのものは同じキーを2回押します。表にない組み合わせでは何も入りません。<br>"
                           "発音記号：Shift+文字のキー（' : ^ - | も）で候補が出ます。スペースか矢印キーで選び、"
                           "Enter か数字キー（1～9、0）で入れます。Esc か BackSpace で閉じます。"
                           "候補を出したまま打ち続けると、選んでいる記号が先に入ります。"
                           "大文字と ' は打てないので、ふつうの文は入力メソッドを切り替えて打って下さい。</p>");
    // setHtml replaces the whole guide, so each call shows only the text built in this call.
    HowToAddText->setHtml(html);
}
