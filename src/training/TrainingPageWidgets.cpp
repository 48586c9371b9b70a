// Construction and placement of the training page's widgets: the selector row, the quiz area
// and where the score board, the squares and the procedure panel go as they resize. Behaviour
// lives in TrainingPage.cpp.
#include "training/TrainingPage.h"

#include "pads/TShape.h"
#include "training/MissedWordsPanel.h"
#include "training/ProcedurePanel.h"
#include "training/QuizFeedback.h"
#include "training/QuizListening.h"
#include "training/TQType1.h"
#include "training/TStdScore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace {

constexpr int kSideWidth = 100;
constexpr int kScoreBoardWidth = 514;
constexpr int kQuizMinimumHeight = 540;  // a judged question with its answer panel, whole

QLabel *NamedLabel(QWidget *parent, const char *name, const QString &text = {})
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    return label;
}

}  // namespace

void TrainingPage::BuildSelectorRow()
{
    Panel10 = new QWidget(this);
    Panel10->setObjectName(QStringLiteral("Panel10"));
    auto *row = new QHBoxLayout(Panel10);
    row->setContentsMargins(6, 2, 6, 2);
    row->addWidget(NamedLabel(Panel10, "Label9", QStringLiteral("残り")));
    Shape4 = new TShape(Panel10);
    Shape4->setObjectName(QStringLiteral("Shape4"));
    Shape4->SetPen(Qt::black, 1);
    Shape4->setFixedSize(48, 36);
    ZanLabel = NamedLabel(Shape4, "ZanLabel");
    QFont zan = ZanLabel->font();
    zan.setPointSize(22);
    ZanLabel->setFont(zan);
    QPalette onWhite = ZanLabel->palette();
    onWhite.setColor(QPalette::WindowText, Qt::black);  // the box is white in a dark theme too
    ZanLabel->setPalette(onWhite);
    row->addWidget(Shape4);
    row->addWidget(NamedLabel(Panel10, "Label10", QStringLiteral("番勝負")));
    ComboBox1 = new QComboBox(Panel10);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    ComboBox1->setToolTip(QStringLiteral("問題選択ボックス"));
    ComboBox1->setMinimumContentsLength(20);
    ComboBox1->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    row->addWidget(ComboBox1, 1);
    listening_ = std::make_unique<QuizListening>(context_.speech, context_.languageCode, Panel10);
    row->addWidget(listening_->Box());
    StartBtn = new QPushButton(QStringLiteral("START"), Panel10);
    StartBtn->setObjectName(QStringLiteral("StartBtn"));
    StartBtn->setAutoDefault(true);
    row->addWidget(StartBtn);
    layout()->addWidget(Panel10);
    connect(ComboBox1, &QComboBox::activated, this, &TrainingPage::ComboBox1Change);
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &TrainingPage::ChosenBookChanged);
    connect(StartBtn, &QPushButton::clicked, this, &TrainingPage::StartBtnClick);
    connect(listening_->Box(), &QCheckBox::toggled, this, &TrainingPage::ListenBoxToggled);
}

void TrainingPage::BuildQuizArea()
{
    // The quiz needs its room: on a small screen (a large scale factor) the judged question
    // scrolls rather than its squares covering the score board and its lower part going off the
    // window.
    QuizScrollArea = new QScrollArea(this);
    QuizScrollArea->setObjectName(QStringLiteral("QuizScrollArea"));
    QuizScrollArea->setFrameShape(QFrame::NoFrame);
    QuizScrollArea->setWidgetResizable(true);
    QuizScrollArea->setFocusPolicy(Qt::NoFocus);  // the keys go to the quiz's fields, never to it
    Panel11 = new QFrame;
    Panel11->setObjectName(QStringLiteral("Panel11"));
    Panel11->installEventFilter(this);
    QuizScrollArea->setWidget(Panel11);
    static_cast<QVBoxLayout *>(layout())->addWidget(QuizScrollArea, 1);

    Panel15 = new QWidget(Panel11);
    Panel15->setObjectName(QStringLiteral("Panel15"));
    // The replay key works wherever the focus is in the quiz area: in the answer box, and on
    // NEXT after a judgement.
    auto *replay = new QShortcut(QKeySequence(TQType1::ReplayKey), Panel15);
    replay->setContext(Qt::WidgetWithChildrenShortcut);
    connect(replay, &QShortcut::activated, this, &TrainingPage::SpeakAnswer);
    auto *quiz = new QVBoxLayout(Panel15);
    quiz->setContentsMargins(0, 0, 0, 0);
    quiz->setSpacing(2);
    Panel17 = new QWidget(Panel15);
    Panel17->setObjectName(QStringLiteral("Panel17"));
    Panel17->setFixedHeight(58);
    Panel17->installEventFilter(this);
    Panel18 = new QWidget(Panel15);
    Panel18->setObjectName(QStringLiteral("Panel18"));
    Panel18->installEventFilter(this);
    auto *frameHost = new QVBoxLayout(Panel18);
    frameHost->setContentsMargins(0, 0, 0, 0);
    quiz->addWidget(Panel17);
    quiz->addWidget(Panel18, 1);

    feedback_ = std::make_unique<QuizFeedback>(Panel11);
    Panel16 = new ProcedurePanel(Panel11);
    connect(Panel16, &ProcedurePanel::SlidUp, this, [this] {
        session_.SetRaised();
        StartBtn->setEnabled(false);
    });
    connect(Panel16, &ProcedurePanel::SlidDown, this, [this] { SetStartEnabled(true, true); });
}

void TrainingPage::PlaceRemainingSets()
{
    ZanLabel->adjustSize();
    // A book of many sets widens the box for its number rather than cutting it.
    Shape4->setFixedWidth(std::max(48, ZanLabel->width() + 12));
    ZanLabel->move((Shape4->width() - ZanLabel->width()) * 2 / 3, (Shape4->height() - ZanLabel->height()) / 2);
}

void TrainingPage::PlaceScoreBoard()
{
    score_->move((Panel17->width() - kScoreBoardWidth) / 2, 0);
}

void TrainingPage::KeepQuizAreaWhole(bool quizShown)
{
    if (quizShown)
        Panel11->setMinimumSize(2 * kSideWidth + kScoreBoardWidth, kQuizMinimumHeight);
    else
        Panel11->setMinimumSize(0, 0);
}

void TrainingPage::LayoutPanel11()
{
    const int width = Panel11->width(), height = Panel11->height();
    feedback_->Layout(width);
    Panel15->setGeometry(kSideWidth, 0, qMax(0, width - 2 * kSideWidth), height);
    Panel16->Place();
}

void TrainingPage::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    PlaceRemainingSets();
}

bool TrainingPage::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Resize) {
        if (watched == Panel11)
            LayoutPanel11();
        else if (watched == Panel18 && missed_)
            missed_->setGeometry(Panel18->rect());
        else if (watched == Panel17 && score_)
            PlaceScoreBoard();
    }
    return QWidget::eventFilter(watched, event);
}
