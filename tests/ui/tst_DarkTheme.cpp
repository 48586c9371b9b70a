// The program under a dark desktop theme (light text on dark grey): every caption drawn on one
// of the program's own light panels stays dark on it, so that each can be read.
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QToolButton>

#include <algorithm>
#include <cmath>

namespace {

/// The colours a dark desktop theme gives (those of a common dark theme).
QPalette DarkPalette()
{
    const QColor window(53, 53, 53), text(238, 238, 236);
    QPalette dark(window);
    for (auto [role, colour] : {std::pair{QPalette::Window, window},
                                {QPalette::WindowText, text},
                                {QPalette::Base, QColor(45, 45, 45)},
                                {QPalette::Text, text},
                                {QPalette::Button, window},
                                {QPalette::ButtonText, text},
                                {QPalette::ToolTipBase, QColor(20, 20, 20)},
                                {QPalette::ToolTipText, text}})
        dark.setColor(role, colour);
    return dark;
}

double Luminance(QRgb rgb)
{
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) + 0.0722 * channel(qBlue(rgb));
}

double Contrast(QRgb a, QRgb b)
{
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

/// Where a widget draws its caption: a label's text alone (not the frame of a box around it),
/// any other widget whole.
QRect CaptionArea(const QWidget *widget)
{
    const auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return widget->rect();
    const QSize text =
        label->fontMetrics().boundingRect(label->contentsRect(), int(label->alignment()), label->text()).size();
    return QStyle::alignedRect(label->layoutDirection(), label->alignment(), text, label->contentsRect());
}

/// How a widget's caption stands out as the window draws it: the contrast between the
/// commonest colour of its area (its background) and the colour farthest from it (the ink).
double CaptionContrast(QWidget *window, const QWidget *widget)
{
    const QRect area = CaptionArea(widget);
    const QImage image = window->grab(QRect(widget->mapTo(window, area.topLeft()), area.size())).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y)];
    QRgb background = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            std::tie(background, most) = std::pair{it.key(), it.value()};
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, Contrast(background, it.key()));
    return best;
}

}  // namespace

class tst_DarkTheme : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> f_;
    QPalette themePalette_;

    /// Each caption at least as distinct from its background as large text must be.
    static void VerifyReadable(QWidget *window, const QList<QWidget *> &captions)
    {
        QVERIFY(!captions.isEmpty());
        QStringList faint;
        for (const QWidget *caption : captions) {
            const double contrast = CaptionContrast(window, caption);
            if (contrast < 3.0)
                faint << QStringLiteral("%1 「%2」 %3")
                             .arg(caption->objectName(), caption->property("text").toString())
                             .arg(contrast, 0, 'f', 2);
        }
        QVERIFY2(faint.isEmpty(), qPrintable(faint.join(QStringLiteral(", "))));
    }

private slots:
    void init()
    {
        themePalette_ = QApplication::palette();
        QApplication::setPalette(DarkPalette());
        f_ = std::make_unique<MainWindowFixture>();
    }
    void cleanup()
    {
        f_.reset();
        QApplication::setPalette(themePalette_);
    }

    void captionsOnTheProgramsLightPanels()
    {
        f_->WriteParameters("MainWidth,740\r\nMainHeight,730\r\n");
        TMainFrm *w = f_->Start();
        QVERIFY(w);
        QList<QWidget *> captions;
        // The toolbar's captions (転送モード：) and the side panel's headings.
        for (QLabel *label : Find<QWidget>(w, "CoolBar1")->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty() && label->objectName() != u"Label28")
                captions << label;
        for (CategoryPanel *panel : w->findChildren<CategoryPanel *>())
            captions << panel->findChild<QToolButton *>(QString(), Qt::FindDirectChildrenOnly);
        // The letter pad's trigger keys.
        for (QLabel *label : w->findChildren<QLabel *>())
            if (label->isVisible() && QStringList{"[", "]", "^ / ~", "\\"}.contains(label->text()))
                captions << label;
        VerifyReadable(w, captions);

        // The training page's procedure and its 残り box.
        Find<QTabWidget>(w, "PageControl1")->setCurrentIndex(TMainFrm::Training);
        QTRY_VERIFY(Find<QWidget>(w, "Panel16")->isVisible());
        captions.clear();
        for (QLabel *label : Find<QWidget>(w, "Panel16")->findChildren<QLabel *>())
            if (label->isVisible() && !label->text().isEmpty())
                captions << label;
        captions << Find<QWidget>(w, "ZanLabel");
        VerifyReadable(w, captions);
    }
};

QTEST_MAIN(tst_DarkTheme)
#include "tst_DarkTheme.moc"
