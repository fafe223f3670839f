#pragma once

#include <optional>
#include <string>

#include "game/foundation/SceneInstances.h"

namespace game {

// Asks the native host to buy a product and turns its answer into "payment_successed"
// (with the product id) or "payment_failed" on the event bus; the listening screen grants
// the goods. One purchase runs at a time, under the loading overlay, and only the first
// answer for the product that was asked for counts.
class PaymentController final : public SceneSingleton<PaymentController> {
public:
    // The name under which the host addresses this receiver.
    static constexpr const char* RECEIVER = "PaymentController";
    static constexpr const char* FAILURE_PREFIX = "PaymentFailure msg:";
    static constexpr const char* CHEATING_PREFIX = "PaymentCheating msg:";

    // Buys a coin or hint pack of the catalogue.
    void PurchaseCoins(const std::string& sku);
    // Buys one of the special products (remove ads, bundles).
    void PurchaseItem(const std::string& sku);

    // Host callbacks.
    void PaymentSuccess(const std::string& sku);
    void PaymentFailure(const std::string& msg);
    void PaymentCheating(const std::string& msg);

    // The product whose answer is awaited, if any.
    const std::optional<std::string>& pendingSku() const { return pendingSku_; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Starts waiting for `sku`; false (and "payment_failed") when no host can sell it.
    bool Begin(const std::string& sku);
    void Fail(const char* prefix, const std::string& msg);

    std::optional<std::string> pendingSku_;
};

}  // namespace game
