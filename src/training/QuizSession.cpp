/*
 * Runs the typing quiz over a book's lines, where the first three lines are the title, group and
 * type and the rest are word rows. LoadBook stores the lines and BuildSets builds a pass (Ready);
 * Start asks the first question; Judge and Next step through the set by way of JudgeQuestion and
 * ShowNextQuestion, and Next also opens the next set or reshuffles. The phase guards every entry
 * point, and each change is reported to the frontend.
 */
#include "training/QuizSession.h"

#include "lib/ULib.h"
#include "training/Judge.h"
#include "wordbook/WordBookFile.h"

bool QuizSession::LoadBook(QStringList lines, ReviewChooser review)
{
    // More than three lines means at least one word row: 13 lines give 10 words.
    if (lines.size() > 3) {
        lines_ = std::move(lines);
        wordCount_ = int(lines_.size() - 3);
        review_ = std::move(review);
        if (BuildSets())
            return true;
    }
    // A refused load also clears whatever was loaded before, including an earlier review chooser.
    if (Loaded() || review_)
        Leave();
    return false;
}

bool QuizSession::BuildSets()
{
    if (review_) {
        // The chooser runs at every new pass, so the review reflects judgements made since the
        // last one.
        const QList<int> rows = review_();
        if (rows.isEmpty())
            return false;
        sets_ = BuildReviewSet(rows, wordCount_, random_);
    } else {
        sets_ = ::BuildSets(wordCount_, random_);
    }
    // Every set counts as remaining until SetRaised or Next counts off the one that has started.
    remainingSets_ = sets_.totalSets;
    phase_ = QuizPhase::Ready;
    frontend_.ShowRemainingSets(remainingSets_);
    return true;
}

WordEntry QuizSession::WordAt(int row) const
{
    WordEntry word;
    // Row 0 is the fourth line, just past the three header lines.
    const qsizetype line = qsizetype(row) + 3;
    // A row out of range or a line that does not parse gives an empty entry rather than failing.
    if (row < 0 || line >= lines_.size() || !ParseWordLine(lines_[line], word))
        return {};
    word.Reserve.clear();
    return word;
}

bool QuizSession::SetRunning() const
{
    return phase_ != QuizPhase::NoBook && phase_ != QuizPhase::Ready;
}

QuizPhase QuizSession::EndOfSetPhase() const
{
    return remainingSets_ > 0 ? QuizPhase::SetOver : QuizPhase::PassOver;
}

void QuizSession::ShowNextQuestion()
{
    // value() gives row 0 for a position past the end of the set.
    currentWord_ = sets_.currentSet.value(position_);
    const WordEntry word = WordAt(currentWord_);
    expected_ = word.Foreign;
    frontend_.ShowQuestion(currentWord_, word);
    phase_ = QuizPhase::Asking;
    // position_ counts the questions shown, so after the set's last question it equals SetSize.
    ++position_;
    frontend_.ShowProgress(position_);
}

bool QuizSession::Start()
{
    if (phase_ != QuizPhase::Ready)
        return false;
    position_ = 0;
    score_ = 0;
    missed_.clear();
    frontend_.ShowScore(score_);
    ShowNextQuestion();
    return true;
}

void QuizSession::SetRaised()
{
    // Outside a set, or with nothing remaining, the count is not lowered.
    if (!SetRunning() || remainingSets_ < 1)
        return;
    frontend_.ShowRemainingSets(--remainingSets_);
    // A set that is already over becomes PassOver when it was the last one remaining.
    if (phase_ == QuizPhase::SetOver)
        phase_ = EndOfSetPhase();
}

QuizSession::NextStep QuizSession::Next()
{
    skipped_ = {};
    if (!SetRunning())
        return NextStep::Nothing;
    // A question left unjudged is missed; when it is the set's last, the set ends here as it
    // does after a judged last question, so that its score, missed words and verdict are kept.
    if (phase_ == QuizPhase::Asking) {
        // An empty answer marked as skipped is judged wrong and, as a first judgement, joins the
        // missed list.
        skipped_ = JudgeQuestion(u"", true);
        if (skipped_.setOver)
            return NextStep::SetEnded;
    }
    if (position_ != SetSize) {
        ShowNextQuestion();
        frontend_.EnableJudge();
        return NextStep::Question;
    }
    if (remainingSets_ != 0) {
        if (!frontend_.ConfirmNextSet())
            return NextStep::Nothing;
        // Index of the next set: with 5 sets in all and 4 remaining, set 1 (counted from 0) is
        // taken.
        sets_.currentSet = sets_.SetRows(sets_.totalSets - remainingSets_);
        position_ = 0;
        missed_.clear();
        frontend_.ShowRemainingSets(--remainingSets_);
        ShowNextQuestion();
        // The score is reset here because ShowNextQuestion does not touch it.
        score_ = 0;
        frontend_.ShowScore(score_);
        frontend_.BeginSet();
        return NextStep::NextSet;
    }
    if (!frontend_.ConfirmReshuffle())
        return NextStep::Nothing;
    if (!BuildSets()) {
        Leave();
        return NextStep::NothingLeft;
    }
    return NextStep::Reshuffle;
}

QuizSession::Judgement QuizSession::Judge(QStringView answer)
{
    if (!SetRunning())
        return {};
    return JudgeQuestion(answer, false);
}

QuizSession::Judgement QuizSession::JudgeQuestion(QStringView answer, bool skipped)
{
    Judgement judgement;
    judgement.judged = true;
    judgement.row = currentWord_;
    judgement.answer = ULib::TrimBlanks(answer);
    judgement.expected = expected_;
    // The raw answer is what gets judged; only the recorded copy is trimmed.
    judgement.correct = !skipped && IsCorrectAnswer(answer, expected_);
    // A question judged again (in Judged or later) neither scores nor adds a miss.
    judgement.first = phase_ == QuizPhase::Asking;
    if (judgement.correct && judgement.first) {
        // Each first correct answer adds an integer share: with ten questions, 10 points.
        score_ += 100 / SetSize;
        judgement.scored = true;
        frontend_.ShowScore(score_);
    }
    if (!judgement.correct && judgement.first)
        missed_.append({currentWord_, judgement.answer});
    frontend_.ShowAnswerFeedback(judgement.correct);
    // setOver is true only on the last question's first judgement, so judging it again does not
    // record the set twice.
    judgement.setOver = position_ == SetSize && judgement.first;
    if (position_ == SetSize) {
        phase_ = EndOfSetPhase();
        frontend_.StartVerdict();
    } else {
        phase_ = QuizPhase::Judged;
    }
    return judgement;
}

void QuizSession::Leave()
{
    phase_ = QuizPhase::NoBook;
    lines_.clear();
    review_ = {};
    missed_.clear();
    skipped_ = {};
    wordCount_ = 0;
    // The sets go back to an empty placeholder.
    sets_ = QuizSets{0, 0, {0}, {0}, false};
    remainingSets_ = 0;
    frontend_.ShowRemainingSets(0);
}
