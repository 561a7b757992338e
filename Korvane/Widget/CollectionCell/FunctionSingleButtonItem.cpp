/*
 * Builds a title-and-button row and turns a click into either a plain callback or an instruction
 * to the device. config() stores what buttonClicked() reads at click time, so it has to run before
 * a click can send anything. For a send, SettingSend::run gets a send step and a guard step, and
 * the reply comes back through a handler that works on copies, not on the item.
 */
#include "Widget/CollectionCell/FunctionSingleButtonItem.h"

#include "Util/Utils.h"
#include "Widget/Basic/Colors.h"
#include "Widget/Basic/KVButton.h"
#include "Widget/Basic/MakeLabel.h"

#include <Ambrel/LocalizedKey.h>

#include <QHBoxLayout>

namespace korvane {

FunctionSingleButtonItem::FunctionSingleButtonItem(QWidget* parent)
    : FunctionConfigItem(parent), m_titleLabel(makeLabel(std::nullopt, globalTextColor())),
      m_btn(new KVButton)
{
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_btn->setObjectName(QStringLiteral("btn"));
    m_btn->setMinimumWidth(120);
    Utils::setButton(m_btn);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 10, 20, 10);
    layout->addWidget(m_titleLabel, 1);
    layout->addWidget(m_btn);
    connect(m_btn, &QPushButton::clicked, this, [this] { buttonClicked(); });
}

void FunctionSingleButtonItem::config(const QString& titleKey, const QString& buttonKey, KVInsCode ins,
                                      Completion completion)
{
    this->ins = ins;
    am::setInternationalKey(m_titleLabel, titleKey);
    am::setInternationalKey(m_btn, buttonKey);
    this->completion = std::move(completion);
}

void FunctionSingleButtonItem::buttonClicked()
{
    if (ins == insNone) {
        if (action)
            action();
        return;
    }
    // Copied at click time, so a later config() call cannot change what this click sends.
    const KVInsCode code = ins;
    // Turns null when the item is destroyed, which lets the send step notice that and stop.
    const QPointer<FunctionSingleButtonItem> self(this);
    SettingSend::run(
        insSocket(), asking(), ensureInfoKey.value_or(QString()),
        [self, code] {
            if (!self)
                return;
            // The reply handler holds its own copy and so never reads the item's member. It may be
            // empty, as config() defaults it to that, hence the test before the call.
            const Completion done = self->completion;
            auto answer = [done](const KVOperation&, int result, const KVResult& reply) {
                if (done)
                    done(result, reply);
            };
            // The outcome goes to the screen's flow on the socket's thread, while the item lives.
            const std::weak_ptr<const void> life = self->owner().life;
            auto guarded = [life, answer](const KVOperation& op, int result, const KVResult& reply) {
                if (!life.expired())
                    answer(op, result, reply);
            };
            // One handler serves both success and failure, so `completion` has to tell them apart
            // by its code.
            self->insSocket()->sendInsWithType(code, 0, guarded, guarded);
        },
        [this, code] {
            // Only leaving for local mode is refused while already there.
            const std::shared_ptr<KVDevice> record = currentDevice();
            // A null record skips this refusal and falls through to the question test.
            if (code == insSta2Ap && record && record->mode() == KVDevice::modeAccessPoint) {
                inform(QStringLiteral("kl_already_normal_mode"));
                return false;
            }
            // Without a question to ask the click does nothing (busy or not: nothing either way).
            return ensureInfoKey.has_value();
        },
        this);
}

} // namespace korvane
