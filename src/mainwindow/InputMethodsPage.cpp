#include "mainwindow/InputMethodsPage.h"

#include "mainwindow/Named.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

QString EngineText(const ImeFrameworkState &state)
{
    return state.engineInstalled ? QStringLiteral("インストール済み") : QStringLiteral("未インストール");
}

QString FrameworkText(const ImeFrameworkState &state)
{
    if (state.running)
        return QStringLiteral("動作中");
    return state.frameworkInstalled ? QStringLiteral("インストール済み") : QStringLiteral("未インストール");
}

/// The first step for a framework whose engine is missing: its package, which brings the
/// framework along.
QString InstallStep(const ImeFrameworkState &state, const char *package)
{
    if (state.engineInstalled)
        return {};
    return QStringLiteral("<p>まず端末で <b>sudo apt install %1</b> を実行して下さい。</p>")
        .arg(QLatin1String(package));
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
    HowToAddText->setOpenLinks(false);
    QFont smaller = font();
    smaller.setPixelSize(13);
    HowToAddText->setFont(smaller);
    HowToAddText->document()->setDefaultStyleSheet(QStringLiteral("p { margin-top: 0px; margin-bottom: 6px; }"));
    column->addWidget(HowToAddText, 1);

    ShowStates(DetectIme(ImeFramework::IBus, lookup), DetectIme(ImeFramework::Fcitx5, lookup));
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

    const QString names = QStringLiteral("「Quillmaren 欧文アクセント」か「Quillmaren 発音記号」");
    QString html;
    html += QStringLiteral("<p><b>■IBus（GNOME など）</b></p>");
    html += InstallStep(ibus, "quillmaren-ibus");
    html += QStringLiteral("<p>GNOME では「設定 › キーボード › 入力ソース」で ＋ を押し、「その他」"
                           "（または「日本語」）から%1を選んで追加します。<br>"
                           "GNOME 以外では ibus-setup の「入力メソッド › 追加」から選びます。<br>"
                           "切り替えは Super+Space（Mozc や Anthy との切り替えと同じキー）です。</p>")
                .arg(names);
    html += QStringLiteral("<p><b>■fcitx5</b></p>");
    html += InstallStep(fcitx5, "quillmaren-fcitx5");
    html += QStringLiteral("<p>fcitx5-configtool の「入力メソッド」で%1を選んで追加します。<br>"
                           "切り替えは Ctrl+Space です。</p>")
                .arg(names);
    html += QStringLiteral("<p><b>■使い方</b></p>"
                           "<p>欧文アクセント：Quillmaren の入力欄と同じトリガーキーです（] のあとに e で é）。"
                           "押したトリガーキーには下線が付き、Esc か BackSpace で取り消せます。<br>"
                           "発音記号：Shift+文字のキー（' : ^ - | も）で、発音記号のパッドと同じ候補が出ます。"
                           "スペースか矢印キーで選び、Enter か数字キー（1～9、0）で入れます。Esc で閉じます。</p>");
    HowToAddText->setHtml(html);
}
