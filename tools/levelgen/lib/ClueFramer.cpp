/*
 * Draws the evidence card for a found detail and, beside it, a white cut-out whose alpha marks
 * where that detail sits. Colour and alpha are built as separate layers in painting order: shadow,
 * card, window contents, frame, tape. The window shows either the object itself or, without one, a
 * crop of the edited picture. Both outputs share the same canvas, so positions in one hold for the
 * other.
 */
#include "ClueFramer.h"

#include "Imaging.h"
#include "LevelTypes.h"

#include <opencv2/imgproc.hpp>

#include <algorithm>

namespace levelgen {

namespace {

// Two overlapping bars leave only the corners open, and four discs fill those. The extra -1 puts
// the far discs on the last pixel: with x 5, width 255 and radius 12 the centre is 247 and the
// disc ends at 259. Needs a rectangle at least two radii wide and high.
void RoundedRect(cv::Mat& mask, cv::Rect r, int radius, int value) {
    cv::rectangle(mask, cv::Rect(r.x + radius, r.y, r.width - 2 * radius, r.height), cv::Scalar(value), cv::FILLED);
    cv::rectangle(mask, cv::Rect(r.x, r.y + radius, r.width, r.height - 2 * radius), cv::Scalar(value), cv::FILLED);
    for (cv::Point c : {cv::Point(r.x + radius, r.y + radius), cv::Point(r.x + r.width - radius - 1, r.y + radius),
                        cv::Point(r.x + radius, r.y + r.height - radius - 1),
                        cv::Point(r.x + r.width - radius - 1, r.y + r.height - radius - 1)}) {
        cv::circle(mask, c, radius, cv::Scalar(value), cv::FILLED, cv::LINE_AA);
    }
}

}  // namespace

ClueFramer::Card ClueFramer::Frame(const cv::Mat& object, const cv::Mat& edited, cv::Rect box, const cv::Mat& mask) {
    const cv::Rect card(5, 4, CLUE_WIDTH - 12, CLUE_HEIGHT - 12);
    // On a 267 x 286 canvas the card is 255 x 274 and the window 227 x 216, with 14 pixels around
    // it and 44 left below.
    const cv::Rect window(card.x + 14, card.y + 14, card.width - 28, card.height - 58);

    cv::Mat colour(CLUE_HEIGHT, CLUE_WIDTH, CV_8UC3, cv::Scalar(221, 235, 243));
    cv::Mat alpha = cv::Mat::zeros(CLUE_HEIGHT, CLUE_WIDTH, CV_8U);
    cv::Mat shapeAlpha = cv::Mat::zeros(alpha.size(), CV_8U);

    // Soft shadow under the card, then the card itself.
    cv::Mat shadow = cv::Mat::zeros(alpha.size(), CV_8U);
    RoundedRect(shadow, card + cv::Point(2, 3), 12, 110);
    cv::GaussianBlur(shadow, shadow, cv::Size(0, 0), 2.0);
    colour.setTo(cv::Scalar(40, 40, 40), shadow > 0);
    alpha = cv::max(alpha, shadow);
    cv::Mat cardMask = cv::Mat::zeros(alpha.size(), CV_8U);
    RoundedRect(cardMask, card, 12, 255);
    // Painted after the shadow, so the card's colour replaces the dark one wherever they overlap.
    colour.setTo(cv::Scalar(221, 235, 243), cardMask > 0);
    alpha = cv::max(alpha, cardMask);

    cv::Mat inside(window.size(), CV_8UC3, cv::Scalar(239, 247, 251));
    if (!object.empty()) {
        // Fits the sprite into the window less 36 and 30 pixels: an object of 382 x 186 gets
        // min(191 / 382, 186 / 186) = 0.5.
        double scale = std::min((window.width - 36.0) / object.cols, (window.height - 30.0) / object.rows);
        cv::Mat sprite;
        cv::resize(object, sprite, cv::Size(), scale, scale, scale < 1 ? cv::INTER_AREA : cv::INTER_CUBIC);
        cv::Point at((window.width - sprite.cols) / 2, (window.height - sprite.rows) / 2);
        cv::Mat a;
        cv::extractChannel(sprite, a, 3);
        // The border of 8 gives the blur room to spread past the sprite's edge. The -8 in the
        // shadow's position takes it back out, leaving an offset of 5 right and 6 down.
        cv::copyMakeBorder(a, a, 8, 8, 8, 8, cv::BORDER_CONSTANT, cv::Scalar(0));
        cv::GaussianBlur(a, a, cv::Size(0, 0), 4.0);
        Imaging::DrawShadow(inside, a, at + cv::Point(-8 + 5, -8 + 6), 0.35);
        Imaging::DrawSprite(inside, sprite, at);
        cv::Mat spriteAlpha;
        cv::extractChannel(sprite, spriteAlpha, 3);
        const cv::Rect onCard = cv::Rect(window.tl() + at, sprite.size()) & window;
        // The overlap is in canvas coordinates; subtracting the sprite's corner turns it into the
        // matching part of the sprite.
        spriteAlpha(onCard - (window.tl() + at)).copyTo(shapeAlpha(onCard));
    } else {
        // A crop of the edited picture around the found detail, with some room around it.
        double aspect = static_cast<double>(window.width) / window.height;
        // Takes the larger of the two heights so that both sides of the box fit at the window's
        // proportions. A box of 100 x 40 needs max(60, 150 / 1.05), about 143 high and 150 wide.
        // The floor of 70 limits how far a tiny detail is enlarged.
        double h = std::max(box.height * 1.5, box.width * 1.5 / aspect);
        h = std::max(h, 70.0);
        double w = h * aspect;
        cv::Rect crop(static_cast<int>(box.x + box.width / 2.0 - w / 2),
                      static_cast<int>(box.y + box.height / 2.0 - h / 2), static_cast<int>(w), static_cast<int>(h));
        // Near an edge the crop slides inwards and keeps its size; it is cut only when it is
        // larger than the picture.
        crop.x = std::clamp(crop.x, 0, std::max(0, edited.cols - crop.width));
        crop.y = std::clamp(crop.y, 0, std::max(0, edited.rows - crop.height));
        crop &= cv::Rect(0, 0, edited.cols, edited.rows);
        cv::resize(edited(crop), inside, window.size(), 0, 0, cv::INTER_CUBIC);
        if (mask.size() == edited.size()) {
            // A view onto shapeAlpha, not a copy. The resize writes through it because size and
            // type already match.
            cv::Mat inWindow = shapeAlpha(window);
            cv::resize(mask(crop), inWindow, window.size(), 0, 0, cv::INTER_LINEAR);
        }
    }
    inside.copyTo(colour(window));
    cv::rectangle(colour, window, cv::Scalar(96, 110, 122), 2);

    // A strip of tape holding the card in the file.
    cv::RotatedRect tape(cv::Point2f(CLUE_WIDTH / 2.0f, card.y + 4.0f), cv::Size2f(84, 22), -4);
    cv::Point2f corners[4];
    tape.points(corners);
    std::vector<cv::Point> poly(corners, corners + 4);
    cv::Mat tapeMask = cv::Mat::zeros(alpha.size(), CV_8U);
    cv::fillConvexPoly(tapeMask, poly, cv::Scalar(255), cv::LINE_AA);
    cv::Mat tapeColour(colour.size(), CV_8UC3, cv::Scalar(170, 214, 232));
    // Full tape has a weight of about 191 of 255, used both to mix it over the card and as its
    // opacity beyond the card.
    cv::Mat tapeWeight = tapeMask * 0.75;
    Imaging::Blend(colour, tapeColour, tapeWeight);
    alpha = cv::max(alpha, tapeWeight);
    // Beyond the card there is nothing to mix with, so the tape's plain colour goes in and alpha
    // alone makes it translucent.
    colour.setTo(cv::Scalar(170, 214, 232), (tapeMask > 0) & (cardMask == 0));

    Card out;
    std::vector<cv::Mat> ch;
    cv::split(colour, ch);
    ch.push_back(alpha);
    cv::merge(ch, out.picture);
    const cv::Mat white(alpha.size(), CV_8U, cv::Scalar(255));
    cv::merge(std::vector<cv::Mat>{white, white, white, shapeAlpha}, out.shape);
    return out;
}

}  // namespace levelgen
