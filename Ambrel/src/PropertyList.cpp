/*
 * Converts between XML property lists and QVariant trees. Reading is a recursive descent over a
 * pull parser: value() turns one element into a variant and calls itself for the entries of arrays
 * and dicts. Writing mirrors this, with writeValue() choosing the element from the variant's exact
 * type and calling itself for entries. Both directions share one depth limit, and a single bad
 * entry fails the whole document, so callers get a complete result or an empty one with a reason.
 */
#include "Ambrel/PropertyList.h"

#include <QDateTime>
#include <QFile>
#include <QLocale>
#include <QStringList>
#include <QTimeZone>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cmath>
#include <limits>

namespace am {

namespace {

// Deeper documents are refused rather than risking the stack on a hostile file.
constexpr int maxDepth = 256;

// Errors found here are raised on the XML stream itself, so hasError() covers malformed XML and
// unacceptable content alike. One object reads one document, as the stream cannot be rewound.
class Reader {
public:
    explicit Reader(const QByteArray& xml) : m_xml(xml) {}

    QVariant read(QString* error)
    {
        QVariant result;
        if (nextStart()) {
            if (m_xml.name() == u"plist") {
                if (nextStart())
                    result = value(0);
                else if (!m_xml.hasError())
                    fail(QStringLiteral("empty plist"));
                if (!m_xml.hasError())
                    expectEnd();
            } else {
                // A value without the <plist> wrapper is accepted as the root too.
                result = value(0);
            }
        } else if (!m_xml.hasError()) {
            fail(QStringLiteral("no root element"));
        }
        if (!m_xml.hasError()) {
            // Anything but whitespace and comments after the root is an error.
            while (!m_xml.atEnd()) {
                m_xml.readNext();
                // Raising an error also makes atEnd() true, which ends this loop.
                if (m_xml.isStartElement() || (m_xml.isCharacters() && !m_xml.isWhitespace()))
                    fail(QStringLiteral("content after the root element"));
            }
        }
        if (m_xml.hasError()) {
            if (error)
                *error = QStringLiteral("line %1, column %2: %3")
                             .arg(m_xml.lineNumber())
                             .arg(m_xml.columnNumber())
                             .arg(m_xml.errorString());
            // Whatever was read before the error is dropped. This is why the functions below may
            // return a half-filled value once an error is set.
            return {};
        }
        if (error)
            error->clear();
        return result;
    }

private:
    void fail(const QString& message)
    {
        // The first error wins. When a <key> holds a nested element, for example, the stream's own
        // message stays and the later "without a value" message is ignored.
        if (!m_xml.hasError())
            m_xml.raiseError(message);
    }

    // Moves to the next start element inside the current one; false at its end.
    bool nextStart()
    {
        // Whitespace, comments and the document type are passed over. False can mean an end
        // element or an error, so callers that care must ask hasError().
        while (!m_xml.atEnd()) {
            m_xml.readNext();
            if (m_xml.isStartElement())
                return true;
            if (m_xml.isEndElement())
                return false;
            if (m_xml.isCharacters() && !m_xml.isWhitespace()) {
                fail(QStringLiteral("unexpected text"));
                return false;
            }
        }
        return false;
    }

    void expectEnd()
    {
        if (nextStart())
            fail(QStringLiteral("more than one value in <%1>").arg(m_xml.name()));
    }

    // Reads up to the matching end element. An element nested in the text raises an error on the
    // stream, which the callers leave for hasError() to show.
    QString text() { return m_xml.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement); }

    // Expects the stream on a start element and, on success, leaves it on the matching end
    // element. The loops for arrays and dicts rely on this: otherwise nextStart() would take the
    // end of an entry for the end of the container.
    QVariant value(int depth)
    {
        // The root value has depth 0, so depths 0 to 256 pass and 257 is refused.
        if (depth > maxDepth) {
            fail(QStringLiteral("nesting too deep"));
            return {};
        }
        // A copy is needed, because name() is only a view that changes as the stream moves on, and
        // the name is used again after text().
        const QString name = m_xml.name().toString();
        if (name == u"string")
            return text();
        if (name == u"integer") {
            const QString t = text().trimmed();
            bool ok = false;
            // Signed is tried first, so 5 comes back as qlonglong, while 9223372036854775808, one
            // above the signed maximum, comes back as qulonglong.
            const qlonglong n = t.toLongLong(&ok);
            if (ok)
                return n;
            // Values above the signed range are written by other producers as unsigned.
            const qulonglong u = t.toULongLong(&ok);
            if (ok)
                return u;
            fail(QStringLiteral("bad integer \"%1\"").arg(t));
            return {};
        }
        if (name == u"real") {
            const QString t = text().trimmed();
            bool ok = false;
            double d = t.toDouble(&ok);
            if (!ok) {
                if (t.compare(u"nan", Qt::CaseInsensitive) == 0)
                    d = std::numeric_limits<double>::quiet_NaN(), ok = true;
                else if (t.compare(u"+infinity", Qt::CaseInsensitive) == 0 ||
                         t.compare(u"inf", Qt::CaseInsensitive) == 0)
                    d = std::numeric_limits<double>::infinity(), ok = true;
                else if (t.compare(u"-infinity", Qt::CaseInsensitive) == 0 ||
                         t.compare(u"-inf", Qt::CaseInsensitive) == 0)
                    d = -std::numeric_limits<double>::infinity(), ok = true;
            }
            if (ok)
                return d;
            fail(QStringLiteral("bad real \"%1\"").arg(t));
            return {};
        }
        if (name == u"true" || name == u"false") {
            const bool b = name == u"true";
            // Calling text() is also what moves the stream to the end element, so it is needed
            // even though the value is known from the name.
            if (!text().trimmed().isEmpty())
                fail(QStringLiteral("<%1/> holds text").arg(name));
            return b;
        }
        if (name == u"date") {
            const QString t = text().trimmed();
            QDateTime d = QDateTime::fromString(t, Qt::ISODateWithMs);
            if (!d.isValid()) {
                fail(QStringLiteral("bad date \"%1\"").arg(t));
                return {};
            }
            // Normalised to UTC: 2024-01-01T02:00:00+02:00 becomes 2024-01-01T00:00:00Z. The
            // original offset is not kept.
            return d.toUTC();
        }
        if (name == u"data") {
            QByteArray raw = text().toLatin1();
            // Base64 in property lists is often wrapped and indented. The strict decoding below
            // stops at any character outside its alphabet, so line breaks and indentation must go
            // first.
            raw.replace(' ', "").replace('\n', "").replace('\r', "").replace('\t', "");
            auto decoded = QByteArray::fromBase64Encoding(raw, QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded) {
                fail(QStringLiteral("bad base64 data"));
                return {};
            }
            return *decoded;
        }
        if (name == u"array") {
            QVariantList list;
            while (nextStart()) {
                QVariant v = value(depth + 1);
                // Checked after each entry, so that an error deep inside unwinds through all
                // levels at once.
                if (m_xml.hasError())
                    return {};
                list.append(v);
            }
            return list;
        }
        if (name == u"dict") {
            QVariantMap map;
            while (nextStart()) {
                if (m_xml.name() != u"key") {
                    fail(QStringLiteral("<dict> entry without <key>"));
                    return {};
                }
                const QString key = text();
                // The second test catches a dict that ends right after a key, or text standing
                // where the value should be.
                if (m_xml.hasError() || !nextStart()) {
                    fail(QStringLiteral("<key>%1</key> without a value").arg(key));
                    return {};
                }
                QVariant v = value(depth + 1);
                if (m_xml.hasError())
                    return {};
                // A repeated key replaces the earlier value, so the last one in the document wins.
                map.insert(key, v);
            }
            return map;
        }
        fail(QStringLiteral("unknown element <%1>").arg(name));
        return {};
    }

    QXmlStreamReader m_xml;
};

// XML 1.0 cannot carry most control characters, U+FFFE, U+FFFF or a lone surrogate,
// not even as character references.
bool xmlCanCarry(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r')
            return false;
        if (c == 0xFFFE || c == 0xFFFF)
            return false;
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text.at(i + 1).unicode()))
                return false;
            // Skips the low half of the pair just checked; on the next turn it would be taken for
            // a lone surrogate and refused.
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return false;
        }
    }
    return true;
}

// A text element. A carriage return goes as a character reference: written plainly, a
// reader would turn "\r\n" into "\n".
bool writeText(QXmlStreamWriter& w, const QString& element, const QString& text, QString* error)
{
    if (!xmlCanCarry(text)) {
        if (error)
            *error = QStringLiteral("a text holds a control character a property list cannot carry");
        return false;
    }
    w.writeStartElement(element);
    const QStringList parts = text.split(u'\r');
    // "a\r\nb" splits into "a" and "\nb" and is written as a, the reference &#13;, a newline and
    // b. A text without a carriage return is a single part, and an empty text gives an empty
    // element.
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            w.writeEntityReference(QStringLiteral("#13"));
        if (!parts[i].isEmpty())
            w.writeCharacters(parts[i]);
    }
    w.writeEndElement();
    return true;
}

// On false the writer may already hold unclosed elements, so the caller must throw the output
// away.
bool writeValue(QXmlStreamWriter& w, const QVariant& v, QString* error, int depth)
{
    if (depth > maxDepth) {
        if (error)
            *error = QStringLiteral("nesting too deep");
        return false;
    }
    // The stored type decides, not what the variant could convert to: a string "5" stays a string
    // and does not become an integer.
    const int type = v.metaType().id();
    if (type == QMetaType::QString) {
        if (!writeText(w, QStringLiteral("string"), v.toString(), error))
            return false;
    } else if (type == QMetaType::Bool) {
        w.writeEmptyElement(v.toBool() ? QStringLiteral("true") : QStringLiteral("false"));
    } else if (detail::isIntegerType(type)) {
        // Unsigned 64-bit values need their own conversion, as those above 9223372036854775807 do
        // not fit qlonglong.
        const bool isUnsigned = type == QMetaType::ULongLong || type == QMetaType::ULong;
        w.writeTextElement(QStringLiteral("integer"),
                           isUnsigned ? QString::number(v.toULongLong()) : QString::number(v.toLongLong()));
    } else if (type == QMetaType::Double || type == QMetaType::Float) {
        // A float is widened first, so 0.1f is written as 0.10000000149011612, the double it
        // equals.
        const double d = v.toDouble();
        QString t;
        if (std::isnan(d))
            t = QStringLiteral("nan");
        else if (std::isinf(d))
            t = d > 0 ? QStringLiteral("+infinity") : QStringLiteral("-infinity");
        else
            // The shortest text that reads back as the same number.
            t = QString::number(d, 'g', QLocale::FloatingPointShortest);
        w.writeTextElement(QStringLiteral("real"), t);
    } else if (type == QMetaType::QDateTime) {
        const QDateTime d = v.toDateTime().toUTC();
        if (!d.isValid()) {
            if (error)
                *error = QStringLiteral("invalid date");
            return false;
        }
        // Whole seconds in the usual form; milliseconds only when there are some.
        const auto format = d.time().msec() ? Qt::ISODateWithMs : Qt::ISODate;
        w.writeTextElement(QStringLiteral("date"), d.toString(format));
    } else if (type == QMetaType::QByteArray) {
        w.writeTextElement(QStringLiteral("data"), QString::fromLatin1(v.toByteArray().toBase64()));
    } else if (type == QMetaType::QStringList) {
        // Read back, this becomes a QVariantList of strings, since the XML does not tell the two
        // list types apart.
        w.writeStartElement(QStringLiteral("array"));
        for (const QString& s : v.toStringList()) {
            if (!writeText(w, QStringLiteral("string"), s, error))
                return false;
        }
        w.writeEndElement();
    } else if (type == QMetaType::QVariantList) {
        w.writeStartElement(QStringLiteral("array"));
        for (const QVariant& e : v.toList())
            if (!writeValue(w, e, error, depth + 1))
                return false;
        w.writeEndElement();
    } else if (type == QMetaType::QVariantMap || type == QMetaType::QVariantHash) {
        // Keys sorted, so the same content always gives the same file.
        const QVariantMap map = type == QMetaType::QVariantMap ? v.toMap() : [&] {
            QVariantMap m;
            const QVariantHash h = v.toHash();
            for (auto it = h.begin(); it != h.end(); ++it)
                m.insert(it.key(), it.value());
            return m;
        }();
        w.writeStartElement(QStringLiteral("dict"));
        for (auto it = map.begin(); it != map.end(); ++it) {
            // Keys obey the same character rules as strings, so one key with a control character
            // fails the whole dict.
            if (!writeText(w, QStringLiteral("key"), it.key(), error))
                return false;
            if (!writeValue(w, it.value(), error, depth + 1))
                return false;
        }
        w.writeEndElement();
    } else {
        // An empty QVariant ends up here as well, even as an entry of a list or dict; its metatype
        // has no name, hence "invalid".
        if (error)
            *error = QStringLiteral("a property list cannot hold a value of type %1")
                         .arg(QString::fromLatin1(v.metaType().name() ? v.metaType().name() : "invalid"));
        return false;
    }
    return true;
}

} // namespace

QVariant PropertyList::fromXml(const QByteArray& xml, QString* error)
{
    return Reader(xml).read(error);
}

QVariant PropertyList::fromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = QStringLiteral("%1: %2").arg(path, file.errorString());
        return {};
    }
    // Collected separately so that the path can be put in front. fromXml() clears it on success,
    // so an empty text means there was no error.
    QString why;
    QVariant v = fromXml(file.readAll(), &why);
    if (error)
        *error = why.isEmpty() ? QString() : QStringLiteral("%1: %2").arg(path, why);
    return v;
}

QByteArray PropertyList::toXml(const QVariant& value, QString* error)
{
    QByteArray out;
    QXmlStreamWriter w(&out);
    w.setAutoFormatting(true);
    w.setAutoFormattingIndent(1);
    w.writeStartDocument();
    w.writeDTD(QStringLiteral("<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
                              "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">"));
    w.writeStartElement(QStringLiteral("plist"));
    w.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
    QString why;
    if (!writeValue(w, value, &why, 0)) {
        if (error)
            *error = why;
        // The partly written bytes in out are dropped.
        return {};
    }
    w.writeEndElement();
    w.writeEndDocument();
    if (error)
        error->clear();
    return out;
}

bool PropertyList::canHold(const QVariant& value)
{
    // Runs the real writer into a buffer that is thrown away, so the answer agrees with toXml().
    // It costs as much as writing the value.
    QByteArray sink;
    QXmlStreamWriter w(&sink);
    return writeValue(w, value, nullptr, 0);
}

} // namespace am
