// SPDX-License-Identifier: LGPL-2.1-or-later
// The notice windows of the messaging screens and the homework audio recorder.

#include "screensheets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSlider>
#include <QStyle>
#include <QStyleOption>
#include <QTextBrowser>

namespace {

const QString CloseNotice = QStringLiteral(":/im/qss/ImPlugin/CloseNoticeWidget.qss");
const QString NoticeCentre = QStringLiteral(":/im/qss/notice/noticecenterwidget.qss");
const QString NoticeList = QStringLiteral(":/im/qss/notice/NoticeListWidget.qss");
const QString PopNotice = QStringLiteral(":/im/qss/notice/PopNoticeStyleSheet.qss");
const QString SchoolNotice = QStringLiteral(":/im/qss/notice/notauthschoolnotice.qss");
const QString Recorder = QStringLiteral(":/im/qss/homework/RecordAudioWidget.qss");

// Texts in full blocks, so that the text colour covers more of a widget than any border.
const QString Blocks = blocks(8);

QColor hex(const char *name)
{
    return QColor(QLatin1String(name));
}

const PictureDirectory common(":/common/images/common/");

const PictureDirectory mainWindow(":/im/images/MainWindow/");

const PictureDirectory homework(":/homework/images/homework/");

using Builder = std::function<QWidget *(Screen &)>;

// Where the stand-in picture that the widget shows lies, and its size: "x y wxh".
QVariant pictureBounds(QWidget *, const QImage &image)
{
    const QColor colour = StandIns::colour(StandIns::shownIn(image));
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (near(image.pixelColor(x, y), colour))
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return QStringLiteral("%1 %2 %3x%4")
        .arg(bounds.x())
        .arg(bounds.y())
        .arg(bounds.width())
        .arg(bounds.height());
}

// The size Qt's style gives a check box's indicator (it draws none of its own pictures here).
QVariant indicatorSize(QWidget *widget, const QImage &)
{
    QStyleOptionButton option;
    option.initFrom(widget);
    return widget->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, widget).size();
}

// The left edge halfway down: a straight stretch of a rounded border.
Reading leftEdge()
{
    return [](QWidget *, const QImage &image) {
        return QVariant(image.pixelColor(0, image.height() / 2));
    };
}

// A translucent 1px border of a translucent button on the host. Qt fills the button's ground up
// to the middle of the border, so the border pixel lies over half the ground and half the host.
QColor borderOver(const QColor &border, const QColor &ground)
{
    const QColor host = ScreenHost::ground();
    const QColor filled = over(ground, host);
    const QColor half(qRound((filled.red() + host.red()) / 2.0),
                      qRound((filled.green() + host.green()) / 2.0),
                      qRound((filled.blue() + host.blue()) / 2.0));
    return over(border, half);
}

// The four corners of a widget, clockwise from the top left: "rounded" where the corner pixel
// shows more of the host's ground than of the widget's own.
QVariant corners(QWidget *, const QImage &image)
{
    const QColor own = dominantColour(image);
    const QColor host = ScreenHost::ground();
    const auto distance = [](const QColor &a, const QColor &b) {
        return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
    };
    QStringList words;
    const int right = image.width() - 1;
    const int bottom = image.height() - 1;
    for (const QPoint corner :
         {QPoint(0, 0), QPoint(right, 0), QPoint(right, bottom), QPoint(0, bottom)}) {
        const QColor pixel = image.pixelColor(corner);
        words << (distance(pixel, host) < distance(pixel, own) ? QStringLiteral("rounded")
                                                               : QStringLiteral("square"));
    }
    return words.join(QLatin1Char(' '));
}

// --- Close notice ---------------------------------------------------------------------------

// The close notice holding one choice, a check box or a radio button, with a text in blocks;
// or, with another @p top class, the same choice on another screen.
template<class T> Builder closeNoticeChoice(const char *name, const char *top = "CloseNoticeWidget")
{
    return [name, top](Screen &screen) -> QWidget * {
        QWidget *notice = screen.top(top);
        auto *choice = screen.add<T>(notice, QLatin1String(name), QRect(20, 20, 200, 48));
        choice->setText(Blocks);
        return choice;
    };
}

// A label placed in a choice of the close notice, directly or inside a further widget.
template<class T> Builder closeNoticeLabel(bool direct)
{
    return [direct](Screen &screen) -> QWidget * {
        QWidget *notice = screen.top("CloseNoticeWidget");
        auto *choice = screen.add<T>(notice, QStringLiteral("choice"), QRect(20, 20, 200, 48));
        QWidget *parent = choice;
        if (!direct)
            parent = screen.add<QWidget>(choice, QStringLiteral("box"), QRect(0, 0, 200, 48));
        auto *label = screen.add<QLabel>(parent, QStringLiteral("label"), QRect(0, 0, 200, 48));
        label->setText(Blocks);
        return label;
    };
}

// --- Notice centre and notice list ----------------------------------------------------------

Builder noticeCentre()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *centre = screen.top();
        return screen.add<QWidget>(centre, QStringLiteral("contentWidget"),
                                   QRect(20, 20, 200, 120));
    };
}

// A widget of the notice list window, placed on the window's frame, which the file leaves
// unstyled, so that what the widget paints is its own.
template<class T> Builder noticeListPart(const char *name)
{
    return [name](Screen &screen) -> QWidget * {
        QWidget *window = screen.top();
        return screen.add<T>(window, QLatin1String(name), QRect(20, 20, 200, 120));
    };
}

Builder noticeListClose()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *list = screen.top(nullptr, QStringLiteral("noticeListWidget"));
        QWidget *title = screen.add(list, QStringLiteral("titleWidget"), QRect(0, 0, 480, 48));
        return screen.add<QPushButton>(title, QStringLiteral("closeButton"), QRect(440, 8, 32, 32));
    };
}

Builder noticeListTitle()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *list = screen.top(nullptr, QStringLiteral("noticeListWidget"));
        QWidget *title = screen.add(list, QStringLiteral("titleWidget"), QRect(0, 0, 480, 48));
        auto *label
            = screen.add<QLabel>(title, QStringLiteral("titleLabel"), QRect(16, 8, 240, 32));
        label->setText(Blocks);
        return label;
    };
}

// --- Pop-up notice --------------------------------------------------------------------------

// A text of a pop-up notice; the client sets the switch before the stylesheet reaches it.
template<class T> Builder popNoticeText(const char *style)
{
    return [style](Screen &screen) -> QWidget * {
        QWidget *notice = screen.top();
        auto *text = screen.add<T>(notice, QStringLiteral("text"), QRect(20, 20, 200, 60));
        text->setProperty("PropertyStyle", QLatin1String(style));
        text->setText(Blocks);
        return text;
    };
}

// --- School authentication notice -----------------------------------------------------------

template<class T>
Builder schoolNoticePart(const char *name, const QString &text = QString(),
                         const char *top = "NotAuthSchoolNotice")
{
    return [name, text, top](Screen &screen) -> QWidget * {
        QWidget *notice = screen.top(top);
        auto *part = screen.add<T>(notice, QLatin1String(name), QRect(20, 20, 160, 48));
        if (!text.isEmpty())
            part->setText(text);
        return part;
    };
}

// --- Audio recorder -------------------------------------------------------------------------

// A widget of the recorder, in its content area; @p setup does what the client does before the
// stylesheet reaches it.
template<class T>
Builder recorderPart(const char *name, std::function<void(T *)> setup = {},
                     const char *top = "RecordAudioWidget")
{
    return [name, setup, top](Screen &screen) -> QWidget * {
        QWidget *recorder = screen.top(top);
        QWidget *content
            = screen.add(recorder, QStringLiteral("contentWidget"), QRect(0, 0, 480, 360));
        T *part = screen.add<T>(content, QLatin1String(name), QRect(20, 20, 200, 48));
        if (setup)
            setup(part);
        return part;
    };
}

std::function<void(QPushButton *)> withSwitch(const char *name, const QVariant &value)
{
    return [name, value](QPushButton *button) { button->setProperty(name, value); };
}

std::function<void(QLabel *)> labelText()
{
    return [](QLabel *label) { label->setText(Blocks); };
}

std::function<void(QPushButton *)> buttonText()
{
    return [](QPushButton *button) { button->setText(Blocks); };
}

// What the recorder does when recording starts or stops: switch the property, polish again.
std::function<void(QWidget *)> switchTo(const char *name, const QVariant &value)
{
    return [name, value](QWidget *widget) {
        widget->setProperty(name, value);
        widget->style()->unpolish(widget);
        widget->style()->polish(widget);
        widget->update();
    };
}

// The recorder's slider; reports Qt's class name, and opens how it describes itself to the style.
class PlaySlider : public QSlider
{
public:
    using QSlider::initStyleOption;
    using QSlider::QSlider;
};

Builder playSlider()
{
    return [](Screen &screen) -> QWidget * {
        QWidget *recorder = screen.top("RecordAudioWidget");
        QWidget *content
            = screen.add(recorder, QStringLiteral("contentWidget"), QRect(0, 0, 480, 360));
        auto *slider = new PlaySlider(Qt::Horizontal, content);
        slider->setObjectName(QStringLiteral("playSlider"));
        slider->setGeometry(20, 20, 200, 20);
        slider->setRange(0, 100);
        slider->setValue(50);
        return slider;
    };
}

// The width of the slider's handle as Qt's style lays it out: with none, no handle shows.
QVariant handleWidth(QWidget *widget, const QImage &)
{
    auto *slider = static_cast<PlaySlider *>(widget);
    QStyleOptionSlider option;
    slider->initStyleOption(&option);
    return slider->style()
        ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
        .width();
}

const ScreenTables::Rows rows(
    {
        {"CloseNoticeWidget", {CloseNotice, false, true, 12, 12, 35}},
        {"noticecenterwidget", {NoticeCentre, false, true, 1, 1, 3}},
        {"NoticeListWidget", {NoticeList, false, false, 9, 9, 20}},
        {"PopNoticeStyleSheet", {PopNotice, false, true, 3, 3, 5}},
        {"notauthschoolnotice", {SchoolNotice, false, true, 10, 10, 22}},
        {"RecordAudioWidget", {Recorder, false, true, 24, 30, 53}},
    },
    {
        // Close notice.
        {"CloseNoticeWidget: the check box text is grey",
         {CloseNotice, closeNoticeChoice<QCheckBox>("checkBox"), Normal, Read::second(),
          hex("#868686")}},
        {"CloseNoticeWidget: the radio button text is dark",
         {CloseNotice, closeNoticeChoice<QRadioButton>("radioButton"), Normal, Read::second(),
          hex("#1A1A1A")}},
        {"CloseNoticeWidget: a disabled radio button keeps its dark text",
         {CloseNotice, closeNoticeChoice<QRadioButton>("radioButton"), Disabled, Read::second(),
          hex("#1A1A1A")}},
        {"CloseNoticeWidget: an unchecked check box",
         {CloseNotice, closeNoticeChoice<QCheckBox>("checkBox"), Normal, Read::picture(),
          common("checkBtn_unchecked.svg")}},
        {"CloseNoticeWidget: a checked check box",
         {CloseNotice, closeNoticeChoice<QCheckBox>("checkBox"), Checked, Read::picture(),
          common("checkBtn_checked.svg")}},
        {"CloseNoticeWidget: an unchecked radio button",
         {CloseNotice, closeNoticeChoice<QRadioButton>("radioButton"), Normal, Read::picture(),
          common("radioBtn_unchecked.svg")}},
        {"CloseNoticeWidget: a checked radio button",
         {CloseNotice, closeNoticeChoice<QRadioButton>("radioButton"), Checked, Read::picture(),
          common("radioBtn_checked.svg")}},
        // Both indicators are 20px squares at the left of a 48px high choice. Qt centres the
        // indicator's margin box, 2px shorter for the -2px top margin (top 15), and draws the
        // square 2px above that box: at 13, where a square without the margin would start at 14.
        {"CloseNoticeWidget: the check box indicator is a raised 20px square",
         {CloseNotice, closeNoticeChoice<QCheckBox>("checkBox"), Normal, pictureBounds,
          QStringLiteral("0 13 20x20")}},
        {"CloseNoticeWidget: the radio button indicator is a raised 20px square",
         {CloseNotice, closeNoticeChoice<QRadioButton>("radioButton"), Checked, pictureBounds,
          QStringLiteral("0 13 20x20")}},
        {"CloseNoticeWidget: a label directly inside a check box is grey",
         {CloseNotice, closeNoticeLabel<QCheckBox>(true), Normal, Read::second(), hex("#868686")}},
        {"CloseNoticeWidget: a label directly inside a radio button is dark",
         {CloseNotice, closeNoticeLabel<QRadioButton>(true), Normal, Read::second(),
          hex("#1A1A1A")}},
        // Qt's own black text: the rules are for the close notice only.
        {"CloseNoticeWidget: a check box on a screen of another class is not dressed",
         {CloseNotice, closeNoticeChoice<QCheckBox>("checkBox", "NoticeWidget"), Normal,
          Read::second(), QColor(Qt::black)}},
        // Qt's own text colour, black: the rule is for direct children only.
        {"CloseNoticeWidget: a label deeper inside a check box is not dressed",
         {CloseNotice, closeNoticeLabel<QCheckBox>(false), Normal, Read::second(),
          QColor(Qt::black)}},

        // Notice centre and notice list.
        {"noticecenterwidget: the content area has rounded bottom corners only",
         {NoticeCentre, noticeCentre(), Normal, corners,
          QStringLiteral("square square rounded rounded")}},
        {"NoticeListWidget: the close button",
         {NoticeList, noticeListClose(), Normal, Read::picture(), mainWindow("close_normal.svg")}},
        {"NoticeListWidget: the close button under the mouse",
         {NoticeList, noticeListClose(), Hover, Read::picture(), mainWindow("close_hover.svg")}},
        {"NoticeListWidget: the close button pressed",
         {NoticeList, noticeListClose(), Pressed, Read::picture(),
          mainWindow("close_pressed.svg")}},
        {"NoticeListWidget: the close button pressed under the mouse",
         {NoticeList, noticeListClose(), Hover | Pressed, Read::picture(),
          mainWindow("close_pressed.svg")}},
        {"NoticeListWidget: the title",
         {NoticeList, noticeListTitle(), Normal, Read::second(), hex("#1D1D1D")}},
        // Placed on the unstyled frame of the window: white to the edge only by their own rules.
        {"NoticeListWidget: any scroll area is white without a frame",
         {NoticeList, noticeListPart<QScrollArea>("detailArea"), Normal, leftEdge(),
          QColor(Qt::white)}},
        {"NoticeListWidget: the notice list view is white without a frame",
         {NoticeList, noticeListPart<QListView>("noticeListView"), Normal, leftEdge(),
          QColor(Qt::white)}},

        // Pop-up notice texts.
        {"PopNoticeStyleSheet: a title label",
         {PopNotice, popNoticeText<QLabel>("QLabel_MessageTitle"), Normal, Read::second(),
          hex("#232323")}},
        {"PopNoticeStyleSheet: a content label is translucent black",
         {PopNotice, popNoticeText<QLabel>("QLabel_MessageContent"), Normal, Read::second(),
          over(rgbaF(0, 0, 0, 0.4), ScreenHost::ground())}},
        {"PopNoticeStyleSheet: a content text browser shows the ground",
         {PopNotice, popNoticeText<QTextBrowser>("QLabel_MessageContent"), Normal, Read::ground(),
          ScreenHost::ground()}},
        // A frame drawn in the style's own colours would be derived from the transparent ground
        // and not show: the frame's width tells whether there is one.
        {"PopNoticeStyleSheet: a content text browser has no frame",
         {PopNotice, popNoticeText<QTextBrowser>("QLabel_MessageContent"), Normal,
          Read::property("frameWidth"), 0}},
        {"PopNoticeStyleSheet: a content text browser's text is translucent black",
         {PopNotice, popNoticeText<QTextBrowser>("QLabel_MessageContent"), Normal, Read::second(),
          over(rgbaF(0, 0, 0, 0.4), ScreenHost::ground())}},
        // No rule is for it: Qt's own white text ground.
        {"PopNoticeStyleSheet: a title text browser is not dressed",
         {PopNotice, popNoticeText<QTextBrowser>("QLabel_MessageTitle"), Normal, Read::ground(),
          QColor(Qt::white)}},

        // School authentication notice.
        {"notauthschoolnotice: the authentication button",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn"), Normal, Read::ground(),
          hex("#009265")}},
        {"notauthschoolnotice: the authentication button under the mouse",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn"), Hover, Read::ground(),
          hex("#0C8962")}},
        {"notauthschoolnotice: the authentication button pressed",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn"), Pressed, Read::ground(),
          hex("#00835A")}},
        {"notauthschoolnotice: the authentication button pressed under the mouse",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn"), Hover | Pressed, Read::ground(),
          hex("#00835A")}},
        {"notauthschoolnotice: the authentication button disabled",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn"), Disabled, Read::ground(),
          hex("#98CBBB")}},
        {"notauthschoolnotice: the authentication button's text is white",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn", Blocks), Normal, Read::second(),
          QColor(Qt::white)}},
        // Qt's own black text: the rules are for the school notice only.
        {"notauthschoolnotice: an authentication button on a screen of another class",
         {SchoolNotice, schoolNoticePart<QPushButton>("toAuthBtn", Blocks, "NoticeWidget"), Normal,
          Read::palette(QPalette::ButtonText), QColor(Qt::black)}},
        {"notauthschoolnotice: the cancel button",
         {SchoolNotice, schoolNoticePart<QPushButton>("cancelBtn"), Normal, Read::ground(),
          QColor(Qt::white)}},
        {"notauthschoolnotice: the cancel button's border",
         {SchoolNotice, schoolNoticePart<QPushButton>("cancelBtn"), Normal, leftEdge(),
          hex("#D5D5D5")}},
        {"notauthschoolnotice: the cancel button under the mouse",
         {SchoolNotice, schoolNoticePart<QPushButton>("cancelBtn"), Hover, Read::ground(),
          over(rgbaF(0, 0, 0, 0.03), ScreenHost::ground())}},
        {"notauthschoolnotice: the cancel button's border under the mouse",
         {SchoolNotice, schoolNoticePart<QPushButton>("cancelBtn"), Hover, leftEdge(),
          borderOver(rgbaF(0, 0, 0, 0.3), rgbaF(0, 0, 0, 0.03))}},
        {"notauthschoolnotice: the cancel button pressed",
         {SchoolNotice, schoolNoticePart<QPushButton>("cancelBtn"), Pressed, Read::ground(),
          over(rgbaF(0, 0, 0, 0.05), ScreenHost::ground())}},
        {"notauthschoolnotice: the cancel button's border pressed",
         {SchoolNotice, schoolNoticePart<QPushButton>("cancelBtn"), Pressed, leftEdge(),
          borderOver(rgbaF(0, 0, 0, 0.4), rgbaF(0, 0, 0, 0.05))}},
        {"notauthschoolnotice: the reminder check box text",
         {SchoolNotice, schoolNoticePart<QCheckBox>("remindCBx", Blocks), Normal, Read::second(),
          hex("#808080")}},
        {"notauthschoolnotice: the reminder check box has a 14px indicator",
         {SchoolNotice, schoolNoticePart<QCheckBox>("remindCBx", Blocks), Normal, indicatorSize,
          QSize(14, 14)}},

        // Audio recorder.
        {"RecordAudioWidget: the device list's arrow",
         {Recorder, recorderPart<QComboBox>("deviceComboBox"), Normal, Read::picture(),
          QStringLiteral(":/im/images/common/combox-down-arrow.svg")}},
        {"RecordAudioWidget: the close button",
         {Recorder, recorderPart<QPushButton>("closeBtn"), Normal, Read::picture(),
          homework("close_normal.svg")}},
        {"RecordAudioWidget: the close button under the mouse",
         {Recorder, recorderPart<QPushButton>("closeBtn"), Hover, Read::picture(),
          homework("close_hover.svg")}},
        {"RecordAudioWidget: the close button pressed",
         {Recorder, recorderPart<QPushButton>("closeBtn"), Pressed, Read::picture(),
          homework("close_pressed.svg")}},
        {"RecordAudioWidget: the close button disabled",
         {Recorder, recorderPart<QPushButton>("closeBtn"), Disabled, Read::picture(),
          homework("close_disabled.svg")}},
        {"RecordAudioWidget: the record button without the switch",
         {Recorder, recorderPart<QPushButton>("recordBtn"), Normal, Read::picture(),
          homework("record_start.svg")}},
        {"RecordAudioWidget: the record button at 0",
         {Recorder, recorderPart<QPushButton>("recordBtn", withSwitch("record", 0)), Normal,
          Read::picture(), homework("record_start.svg")}},
        {"RecordAudioWidget: the record button at 2",
         {Recorder, recorderPart<QPushButton>("recordBtn", withSwitch("record", 2)), Normal,
          Read::picture(), homework("record_start.svg")}},
        {"RecordAudioWidget: the record button at true",
         {Recorder, recorderPart<QPushButton>("recordBtn", withSwitch("record", true)), Normal,
          Read::picture(), homework("record_start.svg")}},
        {"RecordAudioWidget: the record button at 1",
         {Recorder, recorderPart<QPushButton>("recordBtn", withSwitch("record", 1)), Normal,
          Read::picture(), homework("record_stop.svg")}},
        {"RecordAudioWidget: the record button at the text 1",
         {Recorder,
          recorderPart<QPushButton>("recordBtn", withSwitch("record", QStringLiteral("1"))), Normal,
          Read::picture(), homework("record_stop.svg")}},
        {"RecordAudioWidget: the record button when recording starts",
         {Recorder,
          recorderPart<QPushButton>("recordBtn", withSwitch("record", 0)),
          Normal,
          Read::picture(),
          homework("record_stop.svg"),
          {},
          switchTo("record", 1)}},
        {"RecordAudioWidget: the record button when recording stops",
         {Recorder,
          recorderPart<QPushButton>("recordBtn", withSwitch("record", 1)),
          Normal,
          Read::picture(),
          homework("record_start.svg"),
          {},
          switchTo("record", 0)}},
        {"RecordAudioWidget: the play button without the switch",
         {Recorder, recorderPart<QPushButton>("playBtn"), Normal, Read::picture(),
          homework("play_start.svg")}},
        {"RecordAudioWidget: the play button at true",
         {Recorder, recorderPart<QPushButton>("playBtn", withSwitch("play", true)), Normal,
          Read::picture(), homework("play_start.svg")}},
        {"RecordAudioWidget: the play button at 1",
         {Recorder, recorderPart<QPushButton>("playBtn", withSwitch("play", 1)), Normal,
          Read::picture(), homework("play_pause.svg")}},
        {"RecordAudioWidget: the play button when playback stops",
         {Recorder,
          recorderPart<QPushButton>("playBtn", withSwitch("play", 1)),
          Normal,
          Read::picture(),
          homework("play_start.svg"),
          {},
          switchTo("play", 0)}},
        {"RecordAudioWidget: the recording tip",
         {Recorder, recorderPart<QLabel>("recordTipLabel", labelText()), Normal, Read::second(),
          hex("#434555")}},
        {"RecordAudioWidget: the recording tip disabled",
         {Recorder, recorderPart<QLabel>("recordTipLabel", labelText()), Disabled, Read::second(),
          hex("#A0A2AA")}},
        {"RecordAudioWidget: the recording time",
         {Recorder, recorderPart<QLabel>("recordTime", labelText()), Normal, Read::second(),
          hex("#666666")}},
        {"RecordAudioWidget: the playback start time",
         {Recorder, recorderPart<QLabel>("startTime", labelText()), Normal, Read::second(),
          hex("#666666")}},
        {"RecordAudioWidget: the current playback time",
         {Recorder, recorderPart<QLabel>("playCurrentTime", labelText()), Normal, Read::second(),
          hex("#666666")}},
        {"RecordAudioWidget: the total time",
         {Recorder, recorderPart<QLabel>("totalTime", labelText()), Normal, Read::second(),
          hex("#666666")}},
        {"RecordAudioWidget: the save button",
         {Recorder, recorderPart<QPushButton>("saveBtn", buttonText()), Normal, Read::second(),
          hex("#434555")}},
        {"RecordAudioWidget: the record-again button under the mouse",
         {Recorder, recorderPart<QPushButton>("reRecordBtn", buttonText()), Hover, Read::second(),
          hex("#44C085")}},
        {"RecordAudioWidget: the save button under the mouse",
         {Recorder, recorderPart<QPushButton>("saveBtn", buttonText()), Hover, Read::second(),
          hex("#44C085")}},
        {"RecordAudioWidget: the record-again button pressed",
         {Recorder, recorderPart<QPushButton>("reRecordBtn", buttonText()), Pressed, Read::second(),
          hex("#2DB072")}},
        {"RecordAudioWidget: the save button pressed under the mouse",
         {Recorder, recorderPart<QPushButton>("saveBtn", buttonText()), Hover | Pressed,
          Read::second(), hex("#2DB072")}},
        // The same button on a screen of another class keeps Qt's own black text, though the
        // rest of the file applies there.
        {"RecordAudioWidget: the save button outside the recorder is not dressed",
         {Recorder, recorderPart<QPushButton>("saveBtn", buttonText(), "NoticeWidget"), Normal,
          Read::palette(QPalette::ButtonText), QColor(Qt::black)}},
        // The slider spans 200px at value 50 of 100: played up to 100px, its bar across rows 7
        // to 12.
        {"RecordAudioWidget: the played part starts light red",
         {Recorder, playSlider(), Normal, Read::pixel({1, 10}), QColor(255, 134, 134)}},
        {"RecordAudioWidget: the played part ends red",
         {Recorder, playSlider(), Normal, Read::pixel({99, 10}), QColor(232, 59, 59)}},
        {"RecordAudioWidget: the part not yet played is grey",
         {Recorder, playSlider(), Normal, Read::pixel({150, 10}), hex("#D8D8D8")}},
        {"RecordAudioWidget: the playback slider shows no handle",
         {Recorder, playSlider(), Normal, handleWidth, 0}},
    });

} // namespace
