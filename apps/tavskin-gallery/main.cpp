// SPDX-License-Identifier: LGPL-2.1-or-later
// tavskin-gallery: draws every look of the carried stylesheets as Qt renders them, into PNG files
// and an index.html that groups them by section and screen, searchable by name. It plays the
// client: it loads the library, applies the theme, sets the screens' own files on their top
// widgets and stands neutral pictures in for the ones other modules register.

#include <tavskin.h>

#include "tavlook.h"
#include "tavstandins.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>
#include <QTextStream>

#include <cstdio>

namespace {

QStringList warnings;
QtMessageHandler defaultHandler = nullptr;

// What Qt says while drawing belongs in the report, not in the middle of the progress.
void recordMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (type == QtWarningMsg) {
        // The looks' notes name the properties that only the client's classes declare and the
        // url() that names no picture; the off-screen platform has no keyboard grab, no raising
        // and no hints to pass on.
        if (text.contains(QLatin1String("does not have a property named"))
            || text.startsWith(QLatin1String("QFSFileEngine::open: No file name specified"))
            || text.startsWith(QLatin1String("This plugin does not support")))
            return;
        if (!text.startsWith(QLatin1String("some keys not assigned value"))) {
            if (!warnings.contains(text))
                warnings.append(text);
            return;
        }
    }
    defaultHandler(type, context, text);
}

QString escaped(const QString &text)
{
    return text.toHtmlEscaped();
}

const char *const pageStyle = R"(
body { font: 14px/1.4 "Noto Sans", sans-serif; margin: 0; background: #f6f6f6; color: #222; }
header { position: sticky; top: 0; background: #fff; border-bottom: 1px solid #ddd;
         padding: 10px 20px; z-index: 1; }
header input { font: inherit; width: 28em; padding: 4px 8px; }
header .counts { color: #666; margin-left: 1em; }
nav { padding: 8px 20px; }
nav a { margin-right: 1.2em; }
main { padding: 0 20px 40px; }
h2 { margin: 28px 0 4px; }
h3 { margin: 18px 0 6px; color: #444; font-size: 15px; }
.card { background: #fff; border: 1px solid #ddd; border-radius: 6px; padding: 10px 12px;
        margin: 8px 0; }
.card h4 { margin: 0; font-size: 15px; font-family: monospace; }
.card .file { color: #666; font-size: 12px; }
.card .about { color: #444; font-size: 13px; }
.card .notes { color: #8a4b00; font-size: 12px; margin: 4px 0 0; padding-left: 18px; }
.images { display: flex; flex-wrap: wrap; gap: 14px; margin-top: 8px; align-items: flex-start; }
figure { margin: 0; max-width: 100%; }
figure img { display: block; border: 1px solid #ccc; max-width: 100%; }
figcaption { font-size: 12px; max-width: 660px; }
figcaption b { display: block; }
figcaption code { display: block; color: #555; white-space: pre-wrap; word-break: break-all; }
.hidden { display: none; }
)";

const char *const pageScript = R"(
const field = document.getElementById('search');
function filter() {
  const words = field.value.toLowerCase().split(/\s+/).filter(w => w);
  for (const card of document.querySelectorAll('.card')) {
    const text = card.dataset.search;
    card.classList.toggle('hidden', !words.every(w => text.includes(w)));
  }
  for (const block of document.querySelectorAll('section, .group')) {
    block.classList.toggle('hidden', !block.querySelector('.card:not(.hidden)'));
  }
}
field.addEventListener('input', filter);
if (location.hash.startsWith('#q=')) { field.value = decodeURIComponent(location.hash.slice(3)); filter(); }
)";

QString card(const TavLook &look)
{
    QString search = look.title + QLatin1Char(' ') + look.file + QLatin1Char(' ') + look.section
        + QLatin1Char(' ') + look.id;
    QString figures;
    for (const TavLookImage &image : look.images) {
        search += QLatin1Char(' ') + image.selectors.join(QLatin1Char(' '));
        QString caption = QStringLiteral("<b>%1</b>").arg(escaped(image.state));
        for (const QString &selector : image.selectors)
            caption += QStringLiteral("<code>%1</code>").arg(escaped(selector));
        figures
            += QStringLiteral("<figure><img loading=\"lazy\" src=\"images/%1/%2.png\" alt=\"%3, "
                              "%4\"><figcaption>%5</figcaption></figure>")
                   .arg(look.id, image.fileName(), escaped(look.title), escaped(image.state),
                        caption);
    }
    QString notes;
    for (const QString &note : look.notes)
        notes += QStringLiteral("<li>%1</li>").arg(escaped(note));
    QString about = look.description.isEmpty()
        ? QString()
        : QStringLiteral("<div class=\"about\">%1</div>").arg(escaped(look.description));
    if (!notes.isEmpty())
        about += QStringLiteral("<ul class=\"notes\">%1</ul>").arg(notes);
    return QStringLiteral("<div class=\"card\" id=\"%1\" data-search=\"%2\"><h4>%3</h4>"
                          "<div class=\"file\">%4</div>%5<div class=\"images\">%6</div></div>\n")
        .arg(look.id, escaped(search.toLower()), escaped(look.title), escaped(look.file), about,
             figures);
}

QString stockIntroduction()
{
    return QStringLiteral(
               "<p>No style name targets these widgets, so every screen of the client gets them as "
               "the "
               "application-wide stylesheet leaves them. Each is drawn without any stylesheet, "
               "under "
               "the application-wide one, and with a screen's own sheet that brings back what the "
               "application-wide one takes away (the README explains each "
               "effect):</p><pre>%1</pre>")
        .arg(escaped(TavLooks::restoringSheet()));
}

bool writeIndex(const QString &path, const QVector<TavLook> &looks, const QString &counts)
{
    QString body;
    QString navigation;
    QString group;
    QString section;
    int groupNumber = 0;
    for (const TavLook &look : looks) {
        if (look.group != group) {
            if (!section.isNull())
                body += QStringLiteral("</section>\n");
            if (!group.isNull())
                body += QStringLiteral("</div>\n");
            group = look.group;
            section = QString();
            ++groupNumber;
            body += QStringLiteral("<div class=\"group\"><h2 id=\"group%1\">%2</h2>\n")
                        .arg(groupNumber)
                        .arg(escaped(group));
            if (look.kind == TavLook::Stock)
                body += stockIntroduction();
            navigation += QStringLiteral("<a href=\"#group%1\">%2</a>")
                              .arg(groupNumber)
                              .arg(escaped(group));
        }
        if (look.section != section) {
            if (!section.isNull())
                body += QStringLiteral("</section>\n");
            section = look.section;
            body += QStringLiteral("<section><h3>%1</h3>\n").arg(escaped(section));
        }
        body += card(look);
    }
    if (!section.isNull())
        body += QStringLiteral("</section>\n");
    if (!group.isNull())
        body += QStringLiteral("</div>\n");

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QTextStream out(&file);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    out.setCodec("UTF-8"); // Qt 6 writes UTF-8 unless told otherwise
#endif
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
        << "<title>TavResource looks</title><style>" << pageStyle << "</style></head><body>\n"
        << "<header><input id=\"search\" type=\"search\" placeholder=\"Search style names, "
           "files, selectors\" autofocus><span class=\"counts\">"
        << escaped(counts) << "</span></header>\n<nav>" << navigation << "</nav>\n<main>\n"
        << body << "</main>\n<script>" << pageScript << "</script></body></html>\n";
    out.flush();
    return file.commit();
}

} // namespace

int main(int argc, char *argv[])
{
    TavLooks::prepareProcess();
    // The library's qt.conf points Qt's paths at the application's directory, where the client
    // installs its plugins; this build tree has none there, so it names Qt's own.
    QCoreApplication::addLibraryPath(QStringLiteral(TAV_QT_PLUGIN_DIR));
    defaultHandler = qInstallMessageHandler(recordMessage);
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws every look of the carried stylesheets into PNG files and an "
                       "index.html."));
    parser.addHelpOption();
    const QCommandLineOption output(QStringList {QStringLiteral("o"), QStringLiteral("output")},
                                    QStringLiteral("The directory to write into."),
                                    QStringLiteral("directory"), QStringLiteral("gallery"));
    const QCommandLineOption only(QStringLiteral("only"),
                                  QStringLiteral("Draw only the looks whose id starts with this "
                                                 "(repeatable); the index lists them alone."),
                                  QStringLiteral("id"));
    parser.addOption(output);
    parser.addOption(only);
    parser.process(app);

    QElapsedTimer timer;
    timer.start();
    if (TavLooks::prepareApplication().isEmpty())
        std::fprintf(stderr, "warning: the library's fonts could not be registered\n");
    TavStandIns standIns;
    for (const TavNamedPicture &picture : TavLooks::pictures())
        standIns.add(picture.path, picture.size);
    if (!TavSkin::instance()->applyTheme(QStringLiteral("default"), false)) {
        std::fprintf(stderr, "applyTheme failed\n");
        return 1;
    }

    QVector<TavLook> looks = TavLooks::all();
    const QStringList prefixes = parser.values(only);
    if (!prefixes.isEmpty()) {
        looks.erase(std::remove_if(looks.begin(), looks.end(),
                                   [&prefixes](const TavLook &look) {
                                       return std::none_of(prefixes.cbegin(), prefixes.cend(),
                                                           [&look](const QString &prefix) {
                                                               return look.id.startsWith(prefix);
                                                           });
                                   }),
                    looks.end());
        if (looks.isEmpty()) {
            std::fprintf(stderr,
                         "no look's id starts with %s (ids start with catalogue-, global-, "
                         "global_im-, resourceplugins-, screen-, sibling-, older-, stock-)\n",
                         qPrintable(prefixes.join(QLatin1String(" or "))));
            return 1;
        }
    }

    const QDir directory(parser.value(output));
    int images = 0;
    int styleNames = 0;
    QStringList files;
    for (const TavLook &look : qAsConst(looks)) {
        if (look.kind == TavLook::StyleName && look.file == TavLooks::composedSheets().at(1))
            ++styleNames;
        if (look.kind == TavLook::Screen && !files.contains(look.file))
            files.append(look.file);
        if (look.kind == TavLook::StyleName && look.file != TavLooks::composedSheets().at(1)
            && !files.contains(look.file))
            files.append(look.file);
        const QString folder = QStringLiteral("images/") + look.id;
        if (!directory.mkpath(folder)) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(directory.filePath(folder)));
            return 1;
        }
        for (int i = 0; i < look.images.size(); ++i) {
            const QString file = directory.filePath(
                folder + QLatin1Char('/') + look.images.at(i).fileName() + QStringLiteral(".png"));
            if (!TavLooks::render(look, i).save(file, "PNG")) {
                std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
                return 1;
            }
            ++images;
        }
    }
    const QString counts
        = QStringLiteral("%1 style names of the catalogue, %2 per-screen and sibling "
                         "stylesheets, %3 looks, %4 pictures")
              .arg(styleNames)
              .arg(files.size())
              .arg(looks.size())
              .arg(images);
    const QString index = directory.filePath(QStringLiteral("index.html"));
    if (!writeIndex(index, looks, counts)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(index));
        return 1;
    }

    QTextStream out(stdout);
    out << counts << '\n'
        << "stand-in pictures: " << standIns.count() << '\n'
        << "drawn in " << QString::number(timer.elapsed() / 1000.0, 'f', 1) << " s\n";
    if (!warnings.isEmpty()) {
        out << "Qt's warnings while drawing (" << warnings.size() << "):\n";
        for (const QString &warning : qAsConst(warnings))
            out << "  " << warning << '\n';
    }
    out << "index: " << QDir(index).absolutePath() << '\n';
    return 0;
}
