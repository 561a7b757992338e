#pragma once
// A value kept in memory and mirrored in a file: read from the file when the wrapper is
// made, and written again on every assignment (the file is removed when the new value
// is empty). Callers never see an error: a file that cannot be read leaves the start
// value, and a failed save leaves the previous file in place, is logged and is answered
// by false from the assignment. Saving goes through am::writeFile, so a crash or a full
// disk never leaves half a file behind.
//
//   am::CachedArray<QString> paths(folder + "/paths.json", std::make_shared<am::JSONEncoder>(),
//                                  std::make_shared<am::JSONDecoder>(), true);
//   paths.modify([](QList<QString>& list) { list.append("x"); }); // one save
//
// Not synchronised: the owner serialises reads, assignments and reloads.

#include "Ambrel/JsonCoding.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <memory>
#include <optional>

namespace am {

// The shared file work of every wrapper.
class Cached {
public:
    // url: the local path of the mirror file; empty for none.
    Cached(QString url, std::shared_ptr<const EncoderType> encoder,
           std::shared_ptr<const DecoderType> decoder, bool saveOnSet);
    virtual ~Cached() = default;

    // Reads the file at url into the value; on success the wrapper follows that file from
    // now on. A missing, unreadable or undecodable file changes nothing.
    virtual void reloadData(const QString& url) = 0;

    QString url() const { return m_url; }
    bool saveOnSet() const { return m_saveOnSet; }

protected:
    // The file's bytes, or nothing when it cannot be read.
    std::optional<QByteArray> readFile(const QString& url) const;
    void setUrl(const QString& url) { m_url = url; }
    // Writes bytes made by encode(), or removes the file when empty is true. Failures
    // are logged, leave the file as it was and answer false.
    bool save(bool empty, const std::function<QByteArray(const EncoderType&)>& encode) const;
    const DecoderType& decoder() const { return *m_decoder; }

private:
    QString m_url;
    std::shared_ptr<const EncoderType> m_encoder;
    std::shared_ptr<const DecoderType> m_decoder;
    bool m_saveOnSet;
};

// The three wrappers differ only in their value type and in what "empty" means.
template <typename V> class CachedValue : public Cached {
public:
    CachedValue(QString url, std::shared_ptr<const EncoderType> encoder,
                std::shared_ptr<const DecoderType> decoder, bool saveOnSet)
        : Cached(std::move(url), std::move(encoder), std::move(decoder), saveOnSet)
    {
        reloadData(this->url());
    }

    void reloadData(const QString& url) override
    {
        if (url.isEmpty())
            return;
        const std::optional<QByteArray> bytes = readFile(url);
        if (!bytes)
            return;
        try {
            V decoded = decoder().template decode<V>(*bytes);
            setUrl(url);
            m_value = std::move(decoded);
        } catch (const DecodingError&) {
            // A file of another shape is left alone until the next assignment.
        }
    }

    const V& wrappedValue() const { return m_value; }
    // Always stores the value; then saves when saveOnSet and a file are set. False when
    // that save failed (the file keeps its earlier content).
    bool setWrappedValue(V value)
    {
        m_value = std::move(value);
        if (!saveOnSet() || url().isEmpty())
            return true;
        const V& v = m_value;
        return save(isEmpty(v), [&v](const EncoderType& e) { return e.encode(v); });
    }
    // Lends the value for an in-place change and saves once at the end.
    template <typename F> bool modify(F&& change)
    {
        V v = m_value;
        change(v);
        return setWrappedValue(std::move(v));
    }

    // Memory only: never touches the file.
    const V& value() const { return m_value; }
    void setValue(V value) { m_value = std::move(value); }

private:
    static bool isEmpty(const V& v)
    {
        if constexpr (IsOptional<V>::value)
            return !v.has_value();
        else
            return v.isEmpty();
    }

    V m_value{};
};

template <typename T> using CachedModel = CachedValue<std::optional<T>>;
template <typename T> using CachedArray = CachedValue<QList<T>>;
template <typename K, typename V> using CachedDictionary = CachedValue<QMap<K, V>>;

} // namespace am
