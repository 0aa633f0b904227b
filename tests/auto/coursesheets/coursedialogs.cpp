// SPDX-License-Identifier: LGPL-2.1-or-later
// The course and classroom dialogs: the join dialogs of a trial classroom and of a meeting (each a
// dark and a light member), the trial classroom creation dialog, the course creation widget, the
// classroom mode check boxes, the lesson detail and edit dialogs and the left part of the
// class-creation panel.

#include "qtversions.h"
#include "screensheets.h"

#include "sheetfile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeEdit>
#include <QDialog>
#include <QHoverEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <QTest>
#include <QTextEdit>
#include <QToolButton>

#include <algorithm>

namespace {

const PictureDirectory course(":/im/qss/TavCourse/");

const QString TrialDark = course("TrialClassroomJoinDialog_dark.qss");
const QString TrialLight = course("TrialClassroomJoinDialog_light.qss");
const QString MeetingDark = course("MeetingJoinDialog_dark.qss");
const QString MeetingLight = course("MeetingJoinDialog_light.qss");
const QString TrialCreate = course("TrialClassroomCreateDialog.qss");
const QString CreateCourse = course("createcoursewidget.qss");
const QString ClassroomMode = course("classroommodewidget.qss");
const QString LessonDetail = course("lessondetaildialog.qss");
const QString LessonEdit = course("lessoneditdialog.qss");
const QString CreateClassLeft = course("LMSCreateClassLeftPart.qss");

// Text drawn in full blocks, so that its colour covers whole pixels.
const QString Blocks = blocks(4);

using Builder = std::function<QWidget *(Screen &)>;

QString picturePath(const char *directory, const char *file)
{
    return QLatin1String(directory) + QLatin1String(file);
}

// The join dialogs: a title bar over the content area; @p build adds the widget to read.
Builder joinDialog(std::function<QWidget *(Screen &, QWidget *title, QWidget *content)> build)
{
    return [build](Screen &screen) -> QWidget * {
        QWidget *dialog = screen.top();
        QWidget *title = screen.add(dialog, QStringLiteral("titleWidget"), QRect(0, 0, 480, 40));
        screen.add<QLabel>(title, QStringLiteral("titleLabel"), QRect(12, 8, 200, 24));
        QWidget *content
            = screen.add(dialog, QStringLiteral("contentWidget"), QRect(0, 40, 480, 320));
        return build(screen, title, content);
    };
}

Builder joinTitleBar()
{
    return joinDialog([](Screen &, QWidget *title, QWidget *) { return title; });
}

Builder joinCloseButton()
{
    return joinDialog([](Screen &screen, QWidget *title, QWidget *) -> QWidget * {
        return screen.add<QPushButton>(title, QStringLiteral("closeBtn"), QRect(448, 8, 24, 24));
    });
}

template<class T> Builder joinContentText(const char *name)
{
    return joinDialog([name](Screen &screen, QWidget *, QWidget *content) -> QWidget * {
        T *widget = screen.add<T>(content, QLatin1String(name));
        widget->setText(Blocks);
        return widget;
    });
}

// The text of one rule's selectors, sorted: Qt keeps them in no particular order.
QString selectorText(const QCss::Selector &selector)
{
    QString text;
    for (const QCss::BasicSelector &basic : selector.basicSelectors) {
        text += basic.elementName;
        for (const QString &id : basic.ids)
            text += QLatin1Char('#') + id;
        for (const QCss::AttributeSelector &attribute : basic.attributeSelectors)
            text += QStringLiteral("[%1='%2']").arg(attribute.name, attribute.value);
        for (const QCss::Pseudo &pseudo : basic.pseudos) {
            text += pseudo.type == QCss::PseudoClass_Unknown ? QStringLiteral("::")
                                                             : QStringLiteral(":");
            text += (pseudo.negated ? QStringLiteral("!") : QString()) + pseudo.name;
        }
        if (basic.relationToNext == QCss::BasicSelector::MatchNextSelectorIfAncestor)
            text += QLatin1Char(' ');
        else if (basic.relationToNext == QCss::BasicSelector::MatchNextSelectorIfParent)
            text += QStringLiteral(" > ");
    }
    return text;
}

QString ruleSelectors(const QCss::StyleRule &rule)
{
    QStringList texts;
    for (const QCss::Selector &selector : rule.selectors)
        texts.append(selectorText(selector));
    texts.sort();
    return texts.join(QStringLiteral(", "));
}

QMap<QString, QString> ruleDeclarations(const QCss::StyleRule &rule)
{
    QMap<QString, QString> result;
    for (const QCss::Declaration &declaration : rule.declarations) {
        QStringList values;
        for (const QCss::Value &value : declaration.d->values)
            values.append(value.toString());
        result[declaration.d->property] += values.join(QLatin1Char(' ')) + QLatin1Char(';');
    }
    return result;
}

// Where the two members of a dark and light pair differ, as Qt's parser reads them: for each rule,
// in file order, its selectors and the properties that one member sets and the other does not or
// sets to another value; a rule whose selectors differ between the members is reported as such.
QVariant pairDifferences(const QString &dark, const QString &light)
{
    const ParsedSheet darkSheet = parseSheet(decodeSheet(readBytes(dark)));
    const ParsedSheet lightSheet = parseSheet(decodeSheet(readBytes(light)));
    QStringList result;
    if (darkSheet.rules != lightSheet.rules)
        result.append(QStringLiteral("rules %1 and %2").arg(darkSheet.rules).arg(lightSheet.rules));
    for (int i = 0; i < std::min(darkSheet.rules, lightSheet.rules); ++i) {
        const QString selectors = ruleSelectors(darkSheet.styleRules.at(i));
        if (selectors != ruleSelectors(lightSheet.styleRules.at(i))) {
            result.append(QStringLiteral("rule %1: selectors differ").arg(i + 1));
            continue;
        }
        const QMap<QString, QString> darkValues = ruleDeclarations(darkSheet.styleRules.at(i));
        const QMap<QString, QString> lightValues = ruleDeclarations(lightSheet.styleRules.at(i));
        QStringList properties = darkValues.keys() + lightValues.keys();
        properties.removeDuplicates();
        properties.sort();
        QStringList differing;
        for (const QString &property : std::as_const(properties)) {
            if (darkValues.value(property) != lightValues.value(property))
                differing.append(property);
        }
        if (!differing.isEmpty())
            result.append(selectors + QStringLiteral(": ") + differing.join(QLatin1Char(' ')));
    }
    return result;
}

// A reading of both members of a pair; the screen it is given plays no part.
Reading differences(const QString &dark, const QString &light)
{
    return [dark, light](QWidget *, const QImage &) { return pairDifferences(dark, light); };
}

Builder anyScreen()
{
    return [](Screen &screen) -> QWidget * { return screen.top(); };
}

// The trial classroom creation dialog, a window of its own, holding one button.
Builder createDialogButton(const char *name)
{
    return [name](Screen &screen) -> QWidget * {
        auto *dialog
            = screen.window<QDialog>(nullptr, QStringLiteral("trialClassroomCreateDialog"));
        dialog->resize(480, 360);
        auto *button = screen.add<QPushButton>(dialog, QLatin1String(name));
        button->setText(Blocks);
        return button;
    };
}

// The course creation widget holding one child.
template<class T> Builder courseChild(const char *name)
{
    return [name](Screen &screen) -> QWidget * {
        QWidget *top = screen.top("CreateCourseWidget");
        return screen.add<T>(top, QLatin1String(name));
    };
}

// A check box inside a classroom mode chooser of the class @p chooser.
Builder modeCheckBox(const char *chooser)
{
    return [chooser](Screen &screen) -> QWidget * {
        QWidget *top = screen.top(chooser);
        return screen.add<QCheckBox>(top, QStringLiteral("modeCheckBox"));
    };
}

// A lesson dialog, a window of its own, holding one child.
template<class T> Builder lessonChild(const char *name, std::function<void(T *)> set = {})
{
    return [name, set](Screen &screen) -> QWidget * {
        auto *dialog = screen.window<QDialog>();
        dialog->resize(480, 360);
        T *widget = screen.add<T>(dialog, QLatin1String(name), QRect(20, 20, 160, 32));
        if (set)
            set(widget);
        return widget;
    };
}

// A check box with a label, sized to it: the pointer at its centre is over the box.
void labelled(QCheckBox *box)
{
    box->setText(Blocks);
    box->adjustSize();
}

void oneItem(QComboBox *box)
{
    box->addItem(QStringLiteral("a"));
}

// The class-creation panel's root widget holding one child.
template<class T>
Builder panelChild(const char *name, std::function<void(T *)> set = {},
                   const QRect &geometry = QRect(20, 20, 160, 48))
{
    return [name, set, geometry](Screen &screen) -> QWidget * {
        QWidget *root = screen.top(nullptr, QStringLiteral("rootWidget"));
        T *widget = screen.add<T>(root, QLatin1String(name), geometry);
        if (set)
            set(widget);
        return widget;
    };
}

void markDisabled(QPushButton *button)
{
    button->setProperty("class", QStringLiteral("disabled"));
}

void blockText(QPushButton *button)
{
    button->setText(Blocks);
}

// A classroom mode card of the panel: the card's own name selects the picture of its label.
Builder modeCard(const char *card)
{
    return [card](Screen &screen) -> QWidget * {
        QWidget *root = screen.top(nullptr, QStringLiteral("rootWidget"));
        QWidget *widget = screen.add(root, QLatin1String(card), QRect(20, 20, 200, 120));
        screen.add(widget, QStringLiteral("widgetContainer"), QRect(0, 80, 200, 40));
        return screen.add<QLabel>(widget, QStringLiteral("labelImg"), QRect(10, 10, 64, 64));
    };
}

// A list view of the panel with three items.
Builder panelList(const char *name)
{
    return panelChild<QListView>(
        name,
        [](QListView *view) {
            auto *model = new QStringListModel(
                {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, view);
            view->setModel(model);
        },
        QRect(20, 20, 200, 120));
}

// The first item selected, the pointer over the second, and another window active: the panel's
// window is inactive, so only the rules that hold whatever the window's state can colour them.
void selectFirstHoverSecond(QWidget *widget)
{
    auto *view = static_cast<QListView *>(widget);
    view->setCurrentIndex(view->model()->index(0, 0));
    const QPoint over = view->visualRect(view->model()->index(1, 0)).center();
    sendHoverEvent(view->viewport(), QEvent::HoverMove, over, QPoint(-1, -1));
    auto *other = new QWidget;
    QObject::connect(view, &QObject::destroyed, [other] { delete other; });
    other->setGeometry(500, 0, 40, 40);
    other->show();
    other->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(other));
    QVERIFY(!view->isActiveWindow());
    view->viewport()->update();
}

// The grounds of the three items, at their right end, past the text.
QVariant itemGrounds(QWidget *widget, const QImage &image)
{
    auto *view = static_cast<QListView *>(widget);
    QStringList grounds;
    for (int row = 0; row < 3; ++row) {
        const QRect item = view->visualRect(view->model()->index(row, 0));
        const QPoint at
            = view->viewport()->mapTo(view, QPoint(item.right() - 8, item.center().y()));
        grounds.append(image.pixelColor(at).name());
    }
    return grounds.join(QLatin1Char(' '));
}

// How far from the right edge the field's text stops.
QVariant textRightGap(QWidget *, const QImage &image)
{
    const QColor text(0x23, 0x23, 0x23);
    for (int x = image.width() - 1; x >= 0; --x) {
        for (int y = 0; y < image.height(); ++y) {
            if (near(image.pixelColor(x, y), text))
                return image.width() - 1 - x;
        }
    }
    return -1;
}

// A list of the panel with its first item selected and its second under the mouse, in an inactive
// window: the grounds of the three items.
ScreenLook panelListItems(const char *name)
{
    return {CreateClassLeft,
            panelList(name),
            Normal,
            itemGrounds,
            QStringLiteral("#f4f5f6 #f4f5f6 #f8f9fa"),
            {},
            selectFirstHoverSecond};
}

// A text longer than the field, shown from its start: it runs on to the field's right padding.
void longText(QLineEdit *edit)
{
    edit->setText(Blocks + Blocks + Blocks);
}

void scrollHome(QWidget *widget)
{
    static_cast<QLineEdit *>(widget)->setCursorPosition(0);
}

const ScreenTables::Rows rows(
    {
        {"TrialClassroomJoinDialog_dark", {TrialDark, false, true, 9, 11, 20}},
        {"TrialClassroomJoinDialog_light", {TrialLight, false, true, 9, 11, 19}},
        {"MeetingJoinDialog_dark", {MeetingDark, false, true, 11, 13, 24}},
        {"MeetingJoinDialog_light", {MeetingLight, false, true, 11, 13, 24}},
        {"TrialClassroomCreateDialog", {TrialCreate, false, true, 11, 15, 20}},
        {"createcoursewidget", {CreateCourse, false, true, 9, 9, 21}},
        {"classroommodewidget", {ClassroomMode, false, true, 7, 12, 18}},
        {"lessondetaildialog", {LessonDetail, false, true, 33, 41, 89}},
        {"lessoneditdialog", {LessonEdit, false, true, 34, 41, 83}},
        {"LMSCreateClassLeftPart", {CreateClassLeft, true, true, 66, 177, 142}},
    },
    {
        // The dark and light pairs: the same rules in the same order, differing where listed.
        {"join dialog pair: the trial members differ in colours, images and the tool buttons' "
         "frame",
         {TrialDark, anyScreen(), Normal, differences(TrialDark, TrialLight),
          QStringList({
              QStringLiteral("QWidget#titleWidget: background-color"),
              QStringLiteral("QWidget#contentWidget: background-color"),
              QStringLiteral("QLabel#titleLabel: color"),
              QStringLiteral("QPushButton#closeBtn: image"),
              QStringLiteral("QPushButton#closeBtn:hover: image"),
              QStringLiteral("QPushButton#closeBtn:pressed: image"),
              QStringLiteral("QToolButton#copyBtn, QToolButton#sendEmailBtn, "
                             "QToolButton#sendMsgBtn: border border-style color margin"),
              QStringLiteral("QLabel#QRCodeNoteLabel: color"),
          })}},
        {"join dialog pair: the meeting members differ in colours, images, the title bar's line "
         "and the tool buttons' frame",
         {MeetingDark, anyScreen(), Normal, differences(MeetingDark, MeetingLight),
          QStringList({
              QStringLiteral("QWidget#titleWidget: background-color border-bottom"),
              QStringLiteral("QWidget#contentWidget: background-color"),
              QStringLiteral("QLabel#titleLabel: color"),
              QStringLiteral("QLabel#leftMeetingLabel: color"),
              QStringLiteral("QLabel#meetingIdLabel: color"),
              QStringLiteral("QPushButton#copyIdBtn: image"),
              QStringLiteral("QPushButton#copyIdBtn:hover: image"),
              QStringLiteral("QPushButton#copyIdBtn:pressed: image"),
              QStringLiteral("QToolButton#copyBtn, QToolButton#sendEmailBtn, "
                             "QToolButton#sendMsgBtn: border border-style color margin"),
              QStringLiteral("QLabel#QRCodeNoteLabel: color"),
          })}},

        // The join dialogs.
        {"trial join, dark: a pressed close button shows the hover picture",
         {TrialDark, joinCloseButton(), Pressed, Read::picture(),
          picturePath(":/clouddisk/images/", "close-hover.png")}},
        {"trial join, light: a pressed close button shows its pressed picture",
         {TrialLight, joinCloseButton(), Pressed, Read::picture(),
          picturePath(":/im/images/MainWindow/", "close_pressed.svg")}},
        {"trial join, light: the title bar stays dark",
         {TrialLight, joinTitleBar(), Normal, Read::ground(), QColor(0x43, 0x45, 0x55)}},
        {"meeting join, light: a #E5E5E5 line under the title bar",
         {MeetingLight, joinTitleBar(), Normal, Read::pixel(QPoint(240, -1)),
          QColor(0xE5, 0xE5, 0xE5)}},
        {"meeting join, dark: no line under the title bar",
         {MeetingDark, joinTitleBar(), Normal, Read::pixel(QPoint(240, -1)),
          QColor(0x4F, 0x51, 0x5B)}},
        {"meeting join, light: the meeting number in #3159FE",
         {MeetingLight, joinContentText<QLabel>("meetingIdLabel"), Normal, Read::second(),
          QColor(0x31, 0x59, 0xFE)}},
        {"meeting join, dark: tool-button text #F5F5F5 on the content's ground",
         {MeetingDark, joinContentText<QToolButton>("sendEmailBtn"), Normal, Read::second(),
          QColor(0xF5, 0xF5, 0xF5)}},
        {"trial join, light: tool buttons draw no frame or ground of their own",
         {TrialLight, joinContentText<QToolButton>("copyBtn"), Normal, Read::pixel(QPoint(1, 1)),
          QColor(Qt::white)}},

        // The trial classroom creation dialog: one green in three steps.
        {"trial creation: okBtn under the mouse turns #59C793",
         {TrialCreate, createDialogButton("okBtn"), Hover, Read::ground(),
          QColor(0x59, 0xC7, 0x93)}},
        {"trial creation: okBtn pressed under the mouse takes the later pressed rule, #2BA76B",
         {TrialCreate, createDialogButton("okBtn"), Hover | Pressed, Read::ground(),
          QColor(0x2B, 0xA7, 0x6B)}},
        {"trial creation: a disabled okBtn is #A6ACBB",
         {TrialCreate, createDialogButton("okBtn"), Disabled, Read::ground(),
          QColor(0xA6, 0xAC, 0xBB)}},
        {"trial creation: the text button selectMemberBtn takes the pressed green as its text",
         {TrialCreate, createDialogButton("selectMemberBtn"), Pressed, Read::second(),
          QColor(0x2B, 0xA7, 0x6B)}},

        // The course creation widget: push buttons 14px after the 12px rule for all widgets.
        {"course creation: a push button has 14px text",
         {CreateCourse, courseChild<QPushButton>("createButton"), Normal, Read::fontPixelSize(),
          14}},
        {"course creation: a line edit has 12px text",
         {CreateCourse, courseChild<QLineEdit>("courseNameEdit"), Normal, Read::fontPixelSize(),
          12}},
        {"course creation: any other child has 12px text",
         {CreateCourse, courseChild<QLabel>("courseNameLabel"), Normal, Read::fontPixelSize(), 12}},
        {"course creation: successLabelOfPage2 has 14px text",
         {CreateCourse, courseChild<QLabel>("successLabelOfPage2"), Normal, Read::fontPixelSize(),
          14}},
        {"course creation: courseNameLabelOfPage2 has 14px text",
         {CreateCourse, courseChild<QLabel>("courseNameLabelOfPage2"), Normal,
          Read::fontPixelSize(), 14}},
        {"course creation: a disabled push button is #A6ACBB",
         {CreateCourse, courseChild<QPushButton>("createButton"), Disabled, Read::ground(),
          QColor(0xA6, 0xAC, 0xBB)}},
        {"course creation: courseWidget is opaque rgba(239, 241, 245, 1)",
         {CreateCourse, courseChild<QWidget>("courseWidget"), Normal, Read::ground(),
          QColor(239, 241, 245)}},
        {"course creation: the second page's avatar shows the default course picture",
         {CreateCourse, courseChild<QLabel>("avatarLabelOfPage2"), Normal, Read::picture(),
          picturePath(":/course/images/course/", "course_default_picture.png")}},

        // The classroom mode choosers: both classes look alike.
        {"classroom mode: a checked box in ClassroomModeWidget",
         {ClassroomMode, modeCheckBox("ClassroomModeWidget"), Checked, Read::picture(),
          picturePath(":/im/images/chat/", "checkbox_selected_new.svg")}},
        {"classroom mode: a checked, disabled box in ClassroomModeWidgetNew",
         {ClassroomMode, modeCheckBox("ClassroomModeWidgetNew"), Checked | Disabled,
          Read::picture(), picturePath(":/im/images/chat/", "checkbox_checked_disable.svg")}},
        {"classroom mode: an unchecked, disabled box in ClassroomModeWidget",
         {ClassroomMode, modeCheckBox("ClassroomModeWidget"), Disabled, Read::picture(),
          picturePath(":/im/images/chat/", "checkbox_unchecked_disable.svg")}},
        {"classroom mode: a box in ClassroomModeWidgetNew has 14px text",
         {ClassroomMode, modeCheckBox("ClassroomModeWidgetNew"), Normal, Read::fontPixelSize(),
          14}},
        {"classroom mode: limiteTimeLabel is outlined in #DADEE4",
         {ClassroomMode,
          [](Screen &screen) -> QWidget * {
              return screen.add<QLabel>(screen.top(), QStringLiteral("limiteTimeLabel"));
          },
          Normal, Read::pixel(QPoint(80, 0)), QColor(0xDA, 0xDE, 0xE4)}},

        // The lesson detail dialog.
        {"lesson detail: a line edit is outlined in #ccc",
         {LessonDetail, lessonChild<QLineEdit>("titleEdit"), Normal, Read::pixel(QPoint(80, 0)),
          QColor(0xCC, 0xCC, 0xCC)}},
        {"lesson detail: a disabled line edit has no border",
         {LessonDetail, lessonChild<QLineEdit>("titleEdit"), Disabled, Read::pixel(QPoint(80, 0)),
          QColor(Qt::white)}},
        {"lesson detail: a disabled startDateEdit keeps its outline: its named rule outweighs "
         "the disabled rule",
         {LessonDetail, lessonChild<QDateTimeEdit>("startDateEdit"), Disabled,
          Read::pixel(QPoint(80, 0)), QColor(0xCC, 0xCC, 0xCC)}},
        {"lesson detail: a combo box shows the down-arrow picture, \"repeat\" after its URL",
         {LessonDetail, lessonChild<QComboBox>("lessonComboBox", oneItem), Normal, Read::picture(),
          picturePath(":/im/images/common/", "combox-down-arrow.svg")}},
        {"lesson detail: a disabled combo box shows no arrow picture",
         {LessonDetail, lessonChild<QComboBox>("lessonComboBox", oneItem), Disabled,
          Read::picture(), QString()}},
        {"lesson detail: a checked, disabled check box",
         {LessonDetail, lessonChild<QCheckBox>("replayCheckBox", labelled), Checked | Disabled,
          Read::picture(), picturePath(":/im/images/common/", "check_on_disabled.svg")}},
        {"lesson detail: a checked check box under the mouse",
         {LessonDetail, lessonChild<QCheckBox>("replayCheckBox", labelled), Checked | Hover,
          Read::picture(), picturePath(":/im/images/common/", "check_on_hover.svg")}},
        {"lesson detail: enterButton confirms in #1cba77",
         {LessonDetail, lessonChild<QPushButton>("enterButton"), Normal, Read::ground(),
          QColor(0x1C, 0xBA, 0x77)}},
        {"lesson detail: a disabled enterButton is #A6ACBB",
         {LessonDetail, lessonChild<QPushButton>("enterButton"), Disabled, Read::ground(),
          QColor(0xA6, 0xAC, 0xBB)}},
        {"lesson detail: deleteButton is outlined in #f43531",
         {LessonDetail, lessonChild<QPushButton>("deleteButton"), Normal,
          Read::pixel(QPoint(80, 0)), QColor(0xF4, 0x35, 0x31)}},

        // The lesson edit dialog.
        {"lesson edit: a disabled line edit keeps its #ccc border",
         {LessonEdit, lessonChild<QLineEdit>("titleEdit"), Disabled, Read::pixel(QPoint(80, 0)),
          QColor(0xCC, 0xCC, 0xCC)}},
        {"lesson edit: a disabled line edit turns rgb(225, 225, 225)",
         {LessonEdit, lessonChild<QLineEdit>("titleEdit"), Disabled, Read::ground(),
          QColor(225, 225, 225)}},
        {"lesson edit: a text edit is outlined in #ccc",
         {LessonEdit, lessonChild<QTextEdit>("descriptionEdit"), Normal, Read::pixel(QPoint(80, 0)),
          QColor(0xCC, 0xCC, 0xCC)}},
        {"lesson edit: a checked, disabled check box",
         {LessonEdit, lessonChild<QCheckBox>("replayCheckBox", labelled), Checked | Disabled,
          Read::picture(), picturePath(":/im/images/common/", "check_on_disabled.svg")}},
        {"lesson edit: a checked check box under the mouse",
         {LessonEdit, lessonChild<QCheckBox>("replayCheckBox", labelled), Checked | Hover,
          Read::picture(), picturePath(":/im/images/common/", "check_on_hover.svg")}},
        {"lesson edit: a pressed priceLegendButton",
         {LessonEdit, lessonChild<QPushButton>("priceLegendButton"), Pressed, Read::picture(),
          picturePath(":/common/images/common/", "SeatLegend_pressed.svg")}},
        {"lesson edit: priceLegendButton2 under the mouse",
         {LessonEdit, lessonChild<QPushButton>("priceLegendButton2"), Hover, Read::picture(),
          picturePath(":/common/images/common/", "SeatLegend_hover.svg")}},

        // The class-creation panel's left part.
        {"class-creation panel: btnPublish is filled with #009265",
         {CreateClassLeft, panelChild<QPushButton>("btnPublish"), Normal, Read::ground(),
          QColor(0x00, 0x92, 0x65)}},
        {"class-creation panel: a disabled btnPublish is #d9d9d9",
         {CreateClassLeft, panelChild<QPushButton>("btnPublish"), Disabled, Read::ground(),
          QColor(0xD9, 0xD9, 0xD9)}},
        {"class-creation panel: an enabled btnPublish of class \"disabled\" is #d9d9d9",
         {CreateClassLeft, panelChild<QPushButton>("btnPublish", markDisabled), Normal,
          Read::ground(), QColor(0xD9, 0xD9, 0xD9)}},
        {"class-creation panel: an enabled btnSaveDraft of class \"disabled\" is #d9d9d9",
         {CreateClassLeft, panelChild<QPushButton>("btnSaveDraft", markDisabled), Normal,
          Read::ground(), QColor(0xD9, 0xD9, 0xD9)}},
        {"class-creation panel: btnSaveDraft is outlined in #009265",
         {CreateClassLeft, panelChild<QPushButton>("btnSaveDraft"), Normal,
          Read::pixel(QPoint(80, 0)), QColor(0x00, 0x92, 0x65)}},
        {"class-creation panel: btnPublish asks for 125 by 32",
         {CreateClassLeft, panelChild<QPushButton>("btnPublish"), Normal, Read::sizeHint(),
          QSize(125, 32)}},
        {"class-creation panel: freeTipUpgradeBtn's text is #009625",
         {CreateClassLeft, panelChild<QPushButton>("freeTipUpgradeBtn", blockText), Normal,
          Read::second(), QColor(0x00, 0x96, 0x25)}},
        {"class-creation panel: any QDateEdit under the mouse turns #F4F5F6 in its 10px left "
         "padding",
         {CreateClassLeft, panelChild<QDateEdit>("dateEdit"), Hover, Read::pixel(QPoint(6, 24)),
          QColor(0xF4, 0xF5, 0xF6)}},
        {"class-creation panel: the course-name field keeps 28px free at its right end",
         {CreateClassLeft,
          panelChild<QLineEdit>("lineEditCourseName", longText),
          Normal,
          textRightGap,
          28,
          {},
          scrollHome}},
        {"class-creation panel: listViewSchoolName items, selected and hovered: #F4F5F6",
         panelListItems("listViewSchoolName")},
        {"class-creation panel: listViewTeacher items, selected and hovered: #F4F5F6",
         panelListItems("listViewTeacher")},
        {"class-creation panel: listViewAssistant items, selected and hovered: #F4F5F6",
         panelListItems("listViewAssistant")},
        {"class-creation panel: listViewUnit items, selected and hovered: #F4F5F6",
         panelListItems("listViewUnit")},
        {"class-creation panel: listViewStudent items, selected and hovered: #F4F5F6",
         panelListItems("listViewStudent")},
        {"class-creation panel: listViewDateTime items, selected and hovered: #F4F5F6",
         panelListItems("listViewDateTime")},
        {"class-creation panel: listViewSeatNum items, selected and hovered: #F4F5F6",
         panelListItems("listViewSeatNum")},
        {"class-creation panel: schoolChoosePopup items, selected and hovered: #F4F5F6",
         panelListItems("schoolChoosePopup")},
        {"class-creation panel: listViewSeatNumPopup items, selected and hovered: #F4F5F6",
         panelListItems("listViewSeatNumPopup")},
        {"class-creation panel: listViewCourseSpan items, selected and hovered: #F4F5F6",
         panelListItems("listViewCourseSpan")},
        {"class-creation panel: the widgetOnlineClassroom card's picture",
         {CreateClassLeft, modeCard("widgetOnlineClassroom"), Normal, Read::picture(),
          picturePath(":/image/lms/", "onlineModeX4.png")}},
        {"class-creation panel: the widgetWidomClassroom card's picture",
         {CreateClassLeft, modeCard("widgetWidomClassroom"), Normal, Read::picture(),
          picturePath(":/image/lms/", "wisdomCardX4.png")}},
        {"class-creation panel: the widgetRecClassroom card's picture",
         {CreateClassLeft, modeCard("widgetRecClassroom"), Normal, Read::picture(),
          picturePath(":/image/lms/", "recClassroomX4.png")}},
        {"class-creation panel: the widgetRecScene card's picture",
         {CreateClassLeft, modeCard("widgetRecScene"), Normal, Read::picture(),
          picturePath(":/image/lms/", "recCameraX4.png")}},
        {"class-creation panel: a checked, disabled webLiveChecbox",
         {CreateClassLeft, panelChild<QCheckBox>("webLiveChecbox"), Checked | Disabled,
          Read::picture(), picturePath(":/im/images/common/", "checkBox_on_disabled.svg")}},
        {"class-creation panel: an unchecked webPlaybackChecbox",
         {CreateClassLeft, panelChild<QCheckBox>("webPlaybackChecbox"), Normal, Read::picture(),
          picturePath(":/im/images/common/", "checkBox_off.svg")}},
    });

} // namespace
