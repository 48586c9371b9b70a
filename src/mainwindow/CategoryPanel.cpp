#include "mainwindow/CategoryPanel.h"

#include <QFontMetrics>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
constexpr int kCaptionPixels = 12;   // the headers' caption size where it fits
constexpr int kSmallestCaption = 9;  // and the smallest it shrinks to
constexpr int kHeaderChrome = 10;    // the header's border, padding and the arrow's gap
}  // namespace

CategoryPanel::CategoryPanel(const QString &caption, QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    header_ = new QToolButton(this);
    header_->setText(caption);
    header_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    header_->setArrowType(Qt::DownArrow);
    header_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);  // the panel's width rules
    header_->setFixedHeight(22);
    header_->setFocusPolicy(Qt::NoFocus);
    header_->setStyleSheet(QStringLiteral(
        "QToolButton { background: rgb(200, 208, 230); color: black; border: 1px solid rgb(150, 160, 190);"
        " text-align: left; padding-left: 1px; }"));
    connect(header_, &QToolButton::clicked, this, [this] { SetCollapsed(!collapsed_); });
    layout->addWidget(header_);
    FitCaption();

    content_ = new QWidget(this);
    contentLayout_ = new QVBoxLayout(content_);
    contentLayout_->setContentsMargins(6, 4, 4, 6);
    contentLayout_->setSpacing(3);
    layout->addWidget(content_);
}

void CategoryPanel::SetCollapsed(bool collapsed)
{
    if (collapsed_ == collapsed)
        return;
    collapsed_ = collapsed;
    content_->setVisible(!collapsed);
    header_->setArrowType(collapsed ? Qt::RightArrow : Qt::DownArrow);
    emit CollapsedChanged(collapsed);
}

void CategoryPanel::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    FitCaption();
}

// The caption is shown whole: in bold at its size where the panel is wide enough, smaller where
// it is not ("Fユニコード・オプション" in the narrow side panel), rather than cut in its middle.
void CategoryPanel::FitCaption()
{
    QFont font = header_->font();
    font.setBold(true);
    const int room = width() - header_->iconSize().width() - kHeaderChrome;
    for (int pixels = kCaptionPixels; pixels >= kSmallestCaption; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(header_->text()) <= room)
            break;
    }
    header_->setFont(font);
}

int CategoryPanel::HeaderHeight() const
{
    return header_->height();
}
