// SPDX-License-Identifier: LGPL-2.1-or-later
#ifndef SCREENSHEETS_H
#define SCREENSHEETS_H

// The per-screen stylesheets as the client uses them: the application-wide stylesheet installed
// by the theme, then a screen's own file read by its resource path and set on the screen's top
// widget, whose tree carries the object names, client classes and style switches the file
// selects on. Each test directory adds rows to two tables, from files of its own:
//   - SheetFacts: what a file is (bytes, byte-order mark, line ends, what Qt's parser counts);
//   - ScreenLook: one behaviour, read back from Qt (pixels, pictures, palettes, properties).
// The shared driver, screensheetstest.cpp, runs both tables.

#include "clientwidgets.h"
#include "colourprobe.h"
#include "widgetstate.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QVariant>
#include <QVector>
#include <QtMath> // M_PI, which standard C++ lacks
#include <QWidget>

#include <cmath>
#include <functional>
#include <initializer_list>

/// What one carried file must be; -1 where nothing is fixed.
struct SheetFacts
{
    /// What a few files hold beyond the per-screen rule (ASCII, no at sign).
    enum Allowance { NonAsciiComments = 1, AtSigns = 2 };

    SheetFacts() = default;
    SheetFacts(const QString &path, bool byteOrderMark, bool finalLineBreak, int rules = -1,
               int selectors = -1, int declarations = -1, int bytes = -1, int lines = -1,
               std::function<QString(const QString &)> prepare = {}, int allowances = 0)
        : path(path)
        , byteOrderMark(byteOrderMark)
        , finalLineBreak(finalLineBreak)
        , rules(rules)
        , selectors(selectors)
        , declarations(declarations)
        , bytes(bytes)
        , lines(lines)
        , prepare(std::move(prepare))
        , allowances(allowances)
    {
    }

    QString path;
    bool byteOrderMark = false;
    bool finalLineBreak = true;
    int rules = -1;
    int selectors = -1;
    int declarations = -1;
    int bytes = -1;
    int lines = -1;
    /// For templates: the text as the client fills it before applying it.
    std::function<QString(const QString &)> prepare;
    int allowances = 0;
};

/// The host window of a screen: paints one opaque colour, so that translucent grounds read.
class ScreenHost : public QWidget
{
public:
    static QColor ground() { return QColor(0x30, 0x60, 0xC0); }

    ScreenHost() { resize(480, 360); }

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), ground()); }
};

/// Builds one screen: its top widget (which gets the stylesheet) and the widgets inside it.
class Screen
{
public:
    explicit Screen(ScreenHost *host)
        : m_host(host)
    {
    }

    ScreenHost *host() const { return m_host; }
    QWidget *topWidget() const { return m_top; }

    /// The screen's top widget, of the client's class @p clientClass if given, filling the host.
    template<class T = QWidget>
    T *top(const char *clientClass = nullptr, const QString &objectName = QString())
    {
        T *widget = clientClass ? clientWidget<T>(clientClass, m_host, objectName) : new T(m_host);
        widget->setObjectName(objectName);
        widget->setGeometry(m_host->rect());
        m_top = widget;
        return widget;
    }

    /// A screen that is a window of its own (a menu, a pop-up).
    template<class T>
    T *window(const char *clientClass = nullptr, const QString &objectName = QString())
    {
        T *widget = clientClass ? clientWidget<T>(clientClass, nullptr, objectName) : new T;
        widget->setObjectName(objectName);
        m_top = widget;
        m_owned.reset(widget);
        return widget;
    }

    /// A Qt widget inside @p parent.
    template<class T = QWidget>
    T *add(QWidget *parent, const QString &objectName,
           const QRect &geometry = QRect(20, 20, 160, 48))
    {
        T *widget = new T(parent);
        widget->setObjectName(objectName);
        widget->setGeometry(geometry);
        return widget;
    }

    /// A widget of the client's class @p clientClass inside @p parent.
    template<class T = QWidget>
    T *addClient(const char *clientClass, QWidget *parent, const QString &objectName = QString(),
                 const QRect &geometry = QRect(20, 20, 160, 48))
    {
        T *widget = clientWidget<T>(clientClass, parent, objectName);
        widget->setGeometry(geometry);
        return widget;
    }

private:
    ScreenHost *m_host;
    QWidget *m_top = nullptr;
    QScopedPointer<QWidget> m_owned;
};

/// The pictures of one resource directory of another module: `common("close.svg")`.
class PictureDirectory
{
public:
    explicit constexpr PictureDirectory(const char *path)
        : m_path(path)
    {
    }
    QString operator()(const char *name) const
    {
        return QLatin1String(m_path) + QLatin1String(name);
    }

private:
    const char *m_path;
};

/// Text drawn in full blocks, whose inner pixels carry the text colour unblended.
inline QString blocks(int count = 4)
{
    return QString(count, QChar(0x2588));
}

/// What the client does after changing a switch on a shown widget: Qt reads switches at polish.
inline void repolish(QWidget *widget)
{
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
    widget->update();
}

namespace Then {

/// The widget takes the keyboard focus, as a click into it gives it.
inline void focus(QWidget *widget)
{
    QApplication::setActiveWindow(widget->window());
    widget->setFocus(Qt::OtherFocusReason);
}

/// The focus elsewhere: a shown window gives it to its first field.
inline void unfocus(QWidget *widget)
{
    widget->clearFocus();
}

} // namespace Then

/// What a row reads back from Qt once the widget is rendered in its state.
using Reading = std::function<QVariant(QWidget *widget, const QImage &rendered)>;

namespace Read {

/// The colour that covers most of the widget: its ground.
inline Reading ground()
{
    return [](QWidget *, const QImage &image) { return QVariant(dominantColour(image)); };
}

/// The pixel at @p point of the widget; negative coordinates count from the right or bottom.
inline Reading pixel(QPoint point)
{
    return [point](QWidget *, const QImage &image) {
        const int x = point.x() < 0 ? image.width() + point.x() : point.x();
        const int y = point.y() < 0 ? image.height() + point.y() : point.y();
        return QVariant(image.pixelColor(x, y));
    };
}

/// The most frequent colour after the ground: text drawn in full blocks, or a border.
inline Reading second()
{
    return [](QWidget *, const QImage &image) {
        return QVariant(dominantColour(image, dominantColour(image)));
    };
}

/// The resource path of the stand-in picture the widget shows, or an empty string.
inline Reading picture()
{
    return [](QWidget *, const QImage &image) { return QVariant(StandIns::shownIn(image)); };
}

/// A colour of the widget's palette after polishing, where the engine puts "color" and grounds.
inline Reading palette(QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active)
{
    return [role, group](QWidget *widget, const QImage &) {
        return QVariant(widget->palette().color(group, role));
    };
}

inline Reading property(const char *name)
{
    return [name](QWidget *widget, const QImage &) { return widget->property(name); };
}

inline Reading fontPixelSize()
{
    return [](QWidget *widget, const QImage &) { return QVariant(widget->font().pixelSize()); };
}

inline Reading fontWeight()
{
    return [](QWidget *widget, const QImage &) { return QVariant(int(widget->font().weight())); };
}

inline Reading minimumSize()
{
    return [](QWidget *widget, const QImage &) { return QVariant(widget->minimumSize()); };
}

inline Reading sizeHint()
{
    return [](QWidget *widget, const QImage &) { return QVariant(widget->sizeHint()); };
}

/// The radius of a widget's rounded @p corner, from the area its ground leaves uncovered there:
/// a quarter circle of radius r cut from an r-by-r square leaves r * r * (1 - pi / 4). Each
/// pixel's coverage is read off the antialiased edge, between the widget's ground and what shows
/// through at the corner's outermost pixel (which a radius of 2px or more leaves all but
/// uncovered), in the channel where the two differ most, over the @p reach by @p reach pixels
/// of the corner (keep it short of other content).
inline int cornerRadiusOf(const QImage &image, Qt::Corner corner = Qt::TopLeftCorner,
                          int reach = 12)
{
    const bool right = corner == Qt::TopRightCorner || corner == Qt::BottomRightCorner;
    const bool bottom = corner == Qt::BottomLeftCorner || corner == Qt::BottomRightCorner;
    const auto at = [&](int dx, int dy) {
        return image.pixelColor(right ? image.width() - 1 - dx : dx,
                                bottom ? image.height() - 1 - dy : dy);
    };
    const QColor inner = dominantColour(image);
    const QColor behind = at(0, 0);
    if (near(behind, inner))
        return 0;
    const auto channel = [](const QColor &colour, int c) {
        return c == 0 ? colour.red() : c == 1 ? colour.green() : colour.blue();
    };
    int best = 0;
    for (int c = 1; c < 3; ++c) {
        if (qAbs(channel(inner, c) - channel(behind, c))
            > qAbs(channel(inner, best) - channel(behind, best)))
            best = c;
    }
    const qreal span = channel(inner, best) - channel(behind, best);
    const int size = qMin(reach, qMin(image.width(), image.height()) / 2);
    qreal uncovered = 0;
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const qreal coverage = (channel(at(dx, dy), best) - channel(behind, best)) / span;
            uncovered += 1 - qBound(0.0, coverage, 1.0);
        }
    }
    return qRound(std::sqrt(uncovered / (1 - M_PI / 4)));
}

inline Reading cornerRadius(Qt::Corner corner = Qt::TopLeftCorner, int reach = 12)
{
    return [corner, reach](QWidget *, const QImage &image) {
        return QVariant(cornerRadiusOf(image, corner, reach));
    };
}

} // namespace Read

/// One behaviour of a screen's stylesheet.
struct ScreenLook
{
    ScreenLook() = default;
    ScreenLook(const QString &sheet, std::function<QWidget *(Screen &)> build, int state,
               Reading read, const QVariant &expected,
               std::function<QString(const QString &)> prepare = {},
               std::function<void(QWidget *)> then = {})
        : sheet(sheet)
        , build(std::move(build))
        , state(state)
        , read(std::move(read))
        , expected(expected)
        , prepare(std::move(prepare))
        , then(std::move(then))
    {
    }

    QString sheet;
    /// Builds the screen and returns the widget to read.
    std::function<QWidget *(Screen &)> build;
    int state = Normal;
    Reading read;
    QVariant expected;
    /// For templates: the text as the client fills it before applying it.
    std::function<QString(const QString &)> prepare;
    /// What the client does once the screen is shown (open a menu, highlight an item).
    std::function<void(QWidget *)> then;
};

/// @p look with the widget focused, or with the focus elsewhere, once the screen is shown.
inline ScreenLook focused(ScreenLook look)
{
    look.then = Then::focus;
    return look;
}

inline ScreenLook unfocused(ScreenLook look)
{
    look.then = Then::unfocus;
    return look;
}

struct NamedSheetFacts
{
    const char *name;
    SheetFacts facts;
};

struct NamedScreenLook
{
    const char *name;
    ScreenLook look;
};

/// The tables; each file of a test adds its rows with a static Rows object.
class ScreenTables
{
public:
    static QVector<NamedSheetFacts> &facts()
    {
        static QVector<NamedSheetFacts> rows;
        return rows;
    }
    static QVector<NamedScreenLook> &looks()
    {
        static QVector<NamedScreenLook> rows;
        return rows;
    }

    struct Rows
    {
        Rows(std::initializer_list<NamedSheetFacts> facts,
             std::initializer_list<NamedScreenLook> looks = {})
        {
            ScreenTables::facts() += QVector<NamedSheetFacts>(facts);
            ScreenTables::looks() += QVector<NamedScreenLook>(looks);
        }
    };
};

#endif // SCREENSHEETS_H
