#pragma once

#include <string>

namespace game {

// One purchase offer: the product, its prices and what it grants.
struct PayableUnit {
    std::string Sku;
    float Price = 0;
    int Credits = 0;
    int Hints = 0;
    // Hours the offer window stays open.
    int LimitTime = 0;
    float OldPrice = 0;
    // Discount in percent.
    int Off = 0;

    static PayableUnit Create(std::string sku, float price, float oldPrice, int credits, int hints, int limitTime,
                              int off) {
        return PayableUnit{std::move(sku), price, credits, hints, limitTime, oldPrice, off};
    }
    bool operator==(const PayableUnit&) const = default;
};

}  // namespace game
