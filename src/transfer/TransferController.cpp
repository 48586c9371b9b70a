#include "transfer/TransferController.h"

#include "app/Settings.h"
#include "dialogs/FileErrorText.h"
#include "dialogs/MessageSeam.h"
#include "transfer/ClipboardWriter.h"
#include "transfer/TransferOptions.h"
#include "transfer/TransferPlan.h"
#include "transfer/TransferRtf.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QWidget>

#include <algorithm>

namespace {

/// The field's own characters: a no-break space or a line separator stays what it is; only the
/// paragraph breaks between the lines become line feeds.
QString OwnCharacters(QString text)
{
    return text.replace(QChar::ParagraphSeparator, u'\n');
}

/// Why nothing arrives in the other application (a Wayland session offers no window watch
/// nor synthetic keys to other programs), what to do now, and the way that needs no paste.
QString NoAutoPasteText()
{
    return QStringLiteral("この画面環境（Wayland など）では、転送先のウィンドウへの自動貼り付けができません。\n"
                          "転送した文字はクリップボードに入っていますので、貼り付け先で Ctrl+V などで"
                          "貼り付けて下さい。\n\n"
                          "ほかのアプリで直接アクセント付きの文字や発音記号を打つには、"
                          "入力メソッド「Quillmaren 欧文アクセント」「Quillmaren 発音記号」が使えます。"
                          "追加のしかたは、メインメニューの「設定」の「他のアプリで入力」をご覧下さい。");
}

FieldText TextOf(const QPlainTextEdit *memo)
{
    return {OwnCharacters(memo->document()->toRawText()), OwnCharacters(memo->textCursor().selectedText())};
}

}  // namespace

TransferController::TransferController(const Settings &settings, const TransferOptions &options, QString sysFolder,
                                       QPlainTextEdit *memo, QLineEdit *edit, QWidget *window)
    : QObject(window), settings_(settings), options_(options), sysFolder_(std::move(sysFolder)), memo_(memo),
      edit_(edit), window_(window)
{
    setObjectName(QStringLiteral("TransferController"));
    SearchTimer = new QTimer(this);
    SearchTimer->setObjectName(QStringLiteral("SearchTimer"));
    SearchTimer->setInterval(250);
    PasteTimer = new QTimer(this);
    PasteTimer->setObjectName(QStringLiteral("PasteTimer"));
    PasteTimer->setSingleShot(true);
    PasteTimer->setInterval(300);
    windowSystem_ = platform::CreateWindowSystem();
    tracker_ = std::make_unique<TargetTracker>(*windowSystem_, static_cast<TargetView &>(*this));
    connect(SearchTimer, &QTimer::timeout, this, [this] { tracker_->SearchTimerTimer(settings_.AutoPasteFlg); });
    connect(PasteTimer, &QTimer::timeout, this, [this] {
        tracker_->PasteTimerTimer();
        PasteTimer->stop();
    });
}

TransferController::~TransferController() = default;

void TransferController::SetWindowSystem(std::unique_ptr<platform::WindowSystem> windowSystem)
{
    tracker_ = std::make_unique<TargetTracker>(*windowSystem, static_cast<TargetView &>(*this));
    windowSystem_ = std::move(windowSystem);
    ShowNoTarget();
}

void TransferController::ApplicationActivated(bool active)
{
    if (active)
        SearchTimer->stop();
    else if (settings_.AutoPasteFlg)
        SearchTimer->start();
}

void TransferController::TransferExecute()
{
    const FieldText phonetic{edit_->text(), edit_->selectedText()};
    const TransferPlan plan = PlanTransfer(settings_, options_.Buffers(), TextOf(memo_), phonetic);
    if (plan.encoding == TransferEncoding::Nothing)
        return;

    QByteArray rtf;
    if (plan.encoding == TransferEncoding::RichText) {
        FileError fileError;
        const std::optional<QByteArray> document = RtfForClipboard(plan, sysFolder_, &fileError);
        if (!document) {
            MessageSeam::Notify(window_, TransferFileErrorText(fileError));
            return;
        }
        rtf = *document;
    }
    QString error;
    if (!PutTransferOnClipboard(plan, rtf, &error)) {
        MessageSeam::Notify(window_, error);
        return;
    }
    if (plan.sendToTarget && tracker_->TargetKnown() && tracker_->TargetPasteKeys() == platform::PasteKeys::ShiftInsert)
        PutTransferOnPrimarySelection(plan);

    if (plan.selectWholeField) {
        if (plan.phonetic)
            edit_->selectAll();
        else
            memo_->selectAll();
    }
    if (plan.sendToTarget) {
        // Once per run, in a box rather than the status bar: the user expects the text to
        // arrive elsewhere and looks there, not at this window's foot. It is information with
        // an OK, not a warning: nothing went wrong, the text waits on the clipboard.
        if (!windowSystem_->CanPaste() && !toldNoAutoPaste_) {
            toldNoAutoPaste_ = true;
            MessageSeam::Inform(window_, NoAutoPasteText());
        }
        SendToTarget();
    }
    if (plan.clearFields)
        emit ClearFieldsRequested();
}

void TransferController::SendToTarget()
{
    const std::optional<int> delay = tracker_->SendToTarget(settings_.SlowPasteFlg);
    if (delay && !PasteTimer->isActive()) {
        PasteTimer->setInterval(*delay);
        PasteTimer->start();
    }
}

void TransferController::ForgetTarget()
{
    tracker_->ForgetTarget();
}

void TransferController::ShowTarget(const QString &windowTitle)
{
    window_->setWindowTitle(TargetTracker::TitleWithTarget(windowTitle));
    emit TargetKnownChanged(true);
}

void TransferController::ShowNoTarget()
{
    window_->setWindowTitle(QStringLiteral("Quillmaren"));
    emit TargetKnownChanged(false);
}

bool TransferController::IsOwnWindow(platform::WindowId window) const
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.begin(), windows.end(), [window](const QWidget *own) {
        return own->internalWinId() != 0 && platform::WindowId(own->internalWinId()) == window;
    });
}
