/*
 * Opens the learning record on the first Record call and tells the learner, at most once per
 * access object, why training goes on without it: either it could not open or a later write
 * failed. RecordProblemText turns a problem into the Japanese message shown. The message names the
 * file in native separators, gives a known reason in Japanese, and adds the database's own text as
 * a detail.
 */
#include "training/LearningRecordAccess.h"

#include "dialogs/MessageSeam.h"
#include "learning/DatabaseReasons.h"
#include "learning/LearningRecord.h"

#include <QDir>

LearningRecordAccess::LearningRecordAccess(std::function<QString()> path) : path_(std::move(path)) {}

LearningRecordAccess::~LearningRecordAccess() = default;

LearningRecord *LearningRecordAccess::Record(QWidget *parent)
{
    // The open is tried only once. After a failure, every later call returns null without trying
    // again or telling again.
    if (!opened_) {
        opened_ = true;
        record_ = std::make_unique<LearningRecord>();
        if (const std::optional<RecordProblem> problem = record_->Open(path_()))
            TellOnce(parent, QStringLiteral("学習の記録を開けないため、今回は記録を残さずにトレーニングします。\n\n%1")
                                 .arg(RecordProblemText(*problem)));
    }
    // Null whenever the record is unusable, so callers train without recording.
    return record_->Available() ? record_.get() : nullptr;
}

void LearningRecordAccess::TellWriteFailed(QWidget *parent)
{
    // Nothing to tell before the record is opened, or while it still works.
    if (!record_ || record_->Available())
        return;
    const std::optional<RecordProblem> problem = record_->Problem();
    TellOnce(parent,
             QStringLiteral("学習の記録に書き込めなくなったため、ここからは記録を残さずにトレーニングします。\n\n%1")
                 .arg(problem ? RecordProblemText(*problem) : QString()));
}

void LearningRecordAccess::TellOnce(QWidget *parent, const QString &text)
{
    // A single flag covers both messages, so after an open failure a later write failure stays
    // silent.
    if (told_)
        return;
    told_ = true;
    MessageSeam::Notify(parent, text);
}

QString RecordProblemText(const RecordProblem &problem)
{
    const QString file = QDir::toNativeSeparators(problem.path);
    // The reason in Japanese where it is known; the database's own words only as a detail.
    QString system;
    if (!problem.systemText.isEmpty()) {
        const QString reason = DatabaseReasonInJapanese(problem.systemText);
        // With a known reason R and system text S this gives "\n" R "\n（詳細：" S "）"; with no known
        // reason only the detail line follows the newline.
        system =
            QStringLiteral("\n%1（詳細：%2）").arg(reason.isEmpty() ? QString() : reason + u'\n', problem.systemText);
    }
    switch (problem.kind) {
    case RecordProblem::Kind::NoDriver:
        return QStringLiteral("データベースの部品（Qt の SQLite ドライバ）が入っていません。"
                              "パッケージ libqt6sql6-sqlite を入れてください。");
    case RecordProblem::Kind::CannotOpen:
        return QStringLiteral("記録ファイル %1 を開くことも作ることもできません。%2").arg(file, system);
    case RecordProblem::Kind::Damaged:
        return QStringLiteral("記録ファイル %1 が壊れているか、学習の記録ではありません。"
                              "ファイルは変えずにそのまま残してあります。%2")
            .arg(file, system);
    case RecordProblem::Kind::Locked:
        return QStringLiteral("記録ファイル %1 をほかのプログラムが使っています。%2").arg(file, system);
    // This kind carries only the path; the database text is not appended.
    case RecordProblem::Kind::NewerSchema:
        return QStringLiteral("記録ファイル %1 は新しい版の Quillmaren で書かれています。"
                              "ファイルは変えずにそのまま残してあります。")
            .arg(file);
    case RecordProblem::Kind::WriteFailed:
        return QStringLiteral("記録ファイル %1 に書き込めません（ディスクがいっぱいなど）。%2").arg(file, system);
    }
    // Reached only for a kind value outside those listed, giving the path alone.
    return file;
}
