#!/bin/sh
# Takes the documentation's headless screenshots of screens and dialogs into
# docs/screenshots/, playing each one's steps through the automation driver
# (casebook --headless --drive, drawn offscreen by the SDL software renderer).
#   scripts/screenshots.sh [build-dir]     (default: build/release, then build/dev)
#   SHOTS="LevelList LoseEnergyDialog" scripts/screenshots.sh   takes only those entries
#   (the level screen's pictures are taken with SHOTS unset, or when it names "level"; the
#   Christmas level's when it names "christmas").
# Add a line to the list below for each new screen or dialog: output name, first scene,
# and the driver commands (docs/driver.md) that bring it on screen, separated by ';'
# (a preview scene that opens its dialog by itself needs only `frames N`). A `restart`
# step quits and starts the program again on the same data folder, so values stored by
# `prefs-set` before it are read by the game as it starts. `settle` waits (in real time)
# for pictures that decode in the background before the next step taps into the level.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
if [ -z "$build" ]; then
  for candidate in "$root/build/release" "$root/build/dev"; do
    if [ -x "$candidate/app/casebook" ]; then build=$candidate; break; fi
  done
fi
program="${build:-$root/build/release}/app/casebook"
if [ ! -x "$program" ]; then
  echo "screenshots: no casebook program in '${build:-$root/build/release}'; build it first (cmake --preset release && cmake --build --preset release)" >&2
  exit 1
fi

out="$root/docs/screenshots"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# name                | scene                        | steps (a dialog slides in in 0.6 s, a fade takes 0.3 s)
shots='
Home                  | Home                         | frames 60
NotSaving             | Home                         | frames 60
LevelList             | LevelList                    | frames 30
SettingDialog         | Home                         | tap HomeCanvas/TopBar/Settings; advance 0.7
SettingDialogOff      | Home                         | tap HomeCanvas/TopBar/Settings; advance 0.7; tap SettingDialog/panel/SoundRow/Switch; tap SettingDialog/panel/MusicRow/Switch; advance 0.2
RateUsDialogAsk       | Home                         | tap HomeCanvas/TopBar/Settings; advance 0.7; tap SettingDialog/panel/RateUs; advance 0.7
RateUsDialog          | Home                         | tap HomeCanvas/TopBar/Settings; advance 0.7; tap SettingDialog/panel/RateUs; advance 0.7; tap RateUsDialog/panel/Top/Star4; advance 0.7
RateUsDialogFive      | Home                         | tap HomeCanvas/TopBar/Settings; advance 0.7; tap SettingDialog/panel/RateUs; advance 0.7; tap RateUsDialog/panel/Top/Star5; advance 0.7
EnergyDialogWaiting   | Home                         | prefs-set wm_hearts int 3; prefs-set wm_cdt int '"$(( $(date +%s) - 135 ))"'; restart; tap HomeCanvas/TopBar/EnergyGroup; advance 0.7
LevelListLocked       | LevelList                    | frames 30; tap ListCanvas/Pages/Content/Page1/Grid/Level6; frames 6
QuitDialog            | Home                         | key back; advance 0.7
ShopDialog            | Home                         | tap HomeCanvas/TopBar/CoinGroup; advance 0.7
PauseDialog           | Home                         | prefs-set current_lvl int 2; prefs-set passed_lvl int 1; prefs-set is_rate_us int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 1; tap Canvas/TopBar/PauseButton; advance 0.7
FeedbackTip           | Home                         | prefs-set current_lvl int 2; prefs-set passed_lvl int 1; prefs-set is_rate_us int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 1; tap Canvas/TopBar/PauseButton; advance 0.7; tap PauseDialog/panel/Feedback; advance 1; tap PreferDialog/panel/Like; advance 0.9
FeedbackDialog        | Home                         | prefs-set current_lvl int 2; prefs-set passed_lvl int 1; prefs-set is_rate_us int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 1; tap Canvas/TopBar/PauseButton; advance 0.7; tap PauseDialog/panel/Feedback; advance 1; tap PreferDialog/panel/Dislike; advance 1; tap FeedbackDialog/panel/Comment; type The lamp on the desk is far too dark to see what changed; key enter; type Hard to spot at the top, and the clock in the hall, the cat on the stairs and the books on the shelf all look the same in both photos, so after five minutes I still could not find the last two changes; frames 1
SampleDialog          | SampleDialogPreview          | tap Canvas/Buttons/SampleButton; advance 0.7
LevelCard             | LevelList                    | tap ListCanvas/Pages/Content/Page1/Grid/Level1; advance 0.62
WinDialog             | WinDialogPreview             | frames 240; tap RateUsDialog/panel/Top/Close; advance 0.8
WinDialogOffer        | WinDialogOfferPreview        | frames 240; tap RateUsDialog/panel/Top/Close; advance 0.8
SpinRewardDialog      | SpinRewardDialogPreview      | advance 1.2
SpinRewardDialogWon   | SpinRewardDialogPreview      | advance 5.85
SpinRewardDialogAgain | SpinRewardDialogPreview      | advance 7
IapGuideDialog        | Home                         | prefs-set current_chapter int 2; prefs-set current_lvl int 10; prefs-set passed_chapter int 1; prefs-set passed_lvl int 9; prefs-set chk_hfc_enable int 1; prefs-set hcnab int 1; prefs-set is_rate_us int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 2
FloatIAPGuideButton   | Home                         | prefs-set current_chapter int 2; prefs-set current_lvl int 10; prefs-set passed_chapter int 1; prefs-set passed_lvl int 9; prefs-set chk_hfc_enable int 1; prefs-set hcnab int 1; prefs-set is_rate_us int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 2; tap IapGuideDialog/panel/Close; advance 1
GiftRemindDialog      | GiftRemindDialogPreview      | frames 60
GiftCodeRewardDialog  | Home                         | frames 30; host-send AppStartBridge HandleOpenURL casebook://giftcode?code=WELCOME500; advance 0.7
GiftCodeRewardDialogOpen | Home                      | frames 30; host-send AppStartBridge HandleOpenURL casebook://giftcode?code=WELCOME500; advance 0.3; host-send GiftCodeMonitor OnGiftCodeVerificationCallback {"code":0,"data":{"params":{"diamond":500}}}; advance 0.6
GetCoinsDialog        | GetCoinsDialogPreview        | frames 60
TimeOutDialog         | TimeOutDialogPreview         | frames 90
FailureDialog         | FailureDialogPreview         | frames 240
LoseEnergyDialog      | LoseEnergyDialogPreview      | frames 240
LoseEnergyDialogUnlimited | LoseEnergyDialogUnlimitedPreview | frames 240
EnergyDialog          | EnergyDialogPreview          | frames 90
EnergyDialogUnlimited | EnergyDialogUnlimitedPreview | frames 90
TestAd                | TestAdPreview                | frames 150
HintMagnifier         | Home                         | prefs-set chk_hfc_enable int 0; prefs-set free_hint_count int 1; prefs-set current_lvl int 2; prefs-set passed_lvl int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 1; tap Canvas/TopBar/HintButton; advance 2.2
HintTip               | Home                         | prefs-set chk_hfc_enable int 1; prefs-set hcnab int 0; prefs-set current_lvl int 2; prefs-set passed_lvl int 1; restart; tap HomeCanvas/PlayArea/PlayButton; settle 60; advance 1.5; tap Canvas/TopBar/HintButton; advance 0.6
CaseFileOpen          | CaseFileOpenPreview          | frames 100
CaseFileReplay        | CaseFileReplayPreview        | frames 100
CaseFileClosed        | CaseFileClosedPreview        | frames 100
Verdict               | VerdictPreview               | frames 90
VerdictSolved         | VerdictSolvedPreview         | frames 250
Ending                | EndingPreview                | frames 450
CaseFileLiner         | CaseFileOpenLinerPreview     | frames 100
VerdictLiner          | VerdictLinerPreview          | frames 90
EndingLiner           | EndingLinerPreview           | frames 450
CaseFileTheatre       | CaseFileOpenTheatrePreview   | frames 100
VerdictTheatre        | VerdictTheatrePreview        | frames 90
EndingTheatre         | EndingTheatrePreview         | frames 450
CaseFileMuseum        | CaseFileOpenMuseumPreview    | frames 100
VerdictMuseum         | VerdictMuseumPreview         | frames 90
EndingMuseum          | EndingMuseumPreview          | frames 450
CaseFileInn           | CaseFileOpenInnPreview       | frames 100
VerdictInn            | VerdictInnPreview            | frames 90
EndingInn             | EndingInnPreview             | frames 450
CaseFileZoo           | CaseFileOpenZooPreview       | frames 100
VerdictZoo            | VerdictZooPreview            | frames 90
EndingZoo             | EndingZooPreview             | frames 450
CaseFileGarden        | CaseFileOpenGardenPreview    | frames 100
VerdictGarden         | VerdictGardenPreview         | frames 90
EndingGarden          | EndingGardenPreview          | frames 450
Synopsis              | SynopsisPreview              | frames 230
QuizMemoryStory       | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 4.5
QuizMemoryGuide       | NewModeGame                  | prefs-set new_mode_current_lvl int 4; restart; advance 2.6
QuizMemoryReadyGo     | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 7.4
QuizMemoryQuestion    | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 12
QuizMemoryRight       | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 12; tap-at 435 505; advance 0.7
QuizFindWaiting       | NewModeGame                  | prefs-set new_mode_current_lvl int 3; restart; advance 0.3
QuizFindCounting      | NewModeGame                  | prefs-set new_mode_current_lvl int 3; restart; advance 3; tap-at 98 588; advance 0.4; tap-at 239 380; advance 0.4; tap-at 150 470; advance 0.2
QuizFindWarning       | NewModeGame                  | prefs-set new_mode_current_lvl int 3; restart; advance 3; tap-at 98 588; advance 23.4
QuizFindOver          | NewModeGame                  | prefs-set new_mode_current_lvl int 3; restart; advance 3; tap-at 98 588; advance 0.3; tap-at 369 645; advance 0.3; tap-at 239 380; advance 0.3; tap-at 457 406; advance 0.3; tap-at 312 541; advance 0.8
QuizSelectionIntro    | NewModeGame                  | prefs-set new_mode_current_lvl int 2; restart; advance 3.6
QuizSelectionChoice   | NewModeGame                  | prefs-set new_mode_current_lvl int 2; restart; advance 16.5
QuizSelectionRight    | NewModeGame                  | prefs-set new_mode_current_lvl int 2; restart; advance 16.5; tap-at 154 395; advance 0.6
QuizPause             | NewModeGame                  | prefs-set new_mode_current_lvl int 3; restart; advance 2; tap Canvas/TopBar/PauseButton; advance 0.8
QuizResultWin         | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 12; tap-at 435 505; advance 5
QuizResultFirstFail   | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 12; tap-at 220 505; advance 1.5
QuizResultFail        | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 12; tap-at 220 505; advance 1.5; tap NewModeResultDialog/panel/LargeRetry; advance 1.5; advance 12; tap-at 220 505; advance 4
QuizAnswer            | NewModeGame                  | prefs-set new_mode_current_lvl int 1; restart; advance 12; tap-at 220 505; advance 1.5; tap NewModeResultDialog/panel/LargeRetry; advance 1.5; advance 12; tap-at 220 505; advance 4; tap NewModeResultDialog/panel/Answer; advance 1
ChristmasEntry        | Home                         | config {"christmas_event": 1}; advance 1.2
ChristmasHome         | ChristmasHome                | frames 60
CrossPromoHomeEntry   | Home                         | prefs-set current_chapter int 2; restart; config {"trf_ad": {"home_entry": 1, "shop_entry": 1}}; tap HomeCanvas/LevelsButton; advance 1; key back; advance 1.5
TransFlowAdListDialog | Home                         | prefs-set current_chapter int 2; restart; config {"trf_ad": {"home_entry": 1}}; tap HomeCanvas/LevelsButton; advance 1; key back; advance 1.5; tap HomeCanvas/FreeCoinsEntry; settle 10; advance 1
TransFlowAdListDialogCollect | Home                  | prefs-set current_chapter int 2; restart; config {"trf_ad": {"home_entry": 1}}; tap HomeCanvas/LevelsButton; advance 1; key back; advance 1.5; tap HomeCanvas/FreeCoinsEntry; settle 10; advance 1; tap TransFlowAdListDialog/panel/Scroll/Items/TransFlowAdItem/Install; host-send AndroidAdBridge OnNewPkgInstalled org.casebook.papertrail; advance 0.3
TrfInterstialAd1      | TrfInterstialAd1Preview      | frames 2; settle 10; advance 2.5
TrfInterstialAd2      | TrfInterstialAd2Preview      | frames 2; settle 10; advance 2.5
'

echo "$shots" | while IFS='|' read -r name scene steps; do
  name=$(echo "$name" | tr -d ' ')
  scene=$(echo "$scene" | tr -d ' ')
  [ -n "$name" ] || continue
  case " ${SHOTS:-$name} " in *" $name "*) ;; *) continue ;; esac
  { echo "$steps" | tr ';' '\n' | sed 's/^ *//'; echo "screenshot $out/$name.png"; echo quit; } >"$work/all"
  : >"$work/answers"
  if [ "$name" = NotSaving ]; then
    # The data folder mounted read-only (needs root), so the game cannot save.
    mkdir -p "$work/data-$name"
    if ! { mount --bind "$work/data-$name" "$work/data-$name" &&
           mount -o remount,ro,bind "$work/data-$name"; } 2>/dev/null; then
      echo "screenshots: $name needs the right to mount; skipped" >&2
      continue
    fi
  fi
  # One run per part between `restart` steps, all on the same data folder.
  while [ -s "$work/all" ]; do
    sed '/^restart$/,$d' "$work/all" >"$work/steps"
    if grep -q '^restart$' "$work/all"; then
      echo quit >>"$work/steps"
      sed '1,/^restart$/d' "$work/all" >"$work/rest"
    else
      : >"$work/rest"
    fi
    mv "$work/rest" "$work/all"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
      "$program" --headless --drive --host dev --scene "$scene" --size 540x960 --seed 1 \
        --assets "$root/assets" --data-dir "$work/data-$name" --offers "$root/host/offers/sample.json" <"$work/steps" >>"$work/answers" 2>"$work/log" || {
      echo "screenshots: $name failed:" >&2; cat "$work/log" >&2; exit 1; }
  done
  if [ "$name" = NotSaving ]; then umount "$work/data-$name"; fi
  if grep -q '"ok":false' "$work/answers"; then
    echo "screenshots: $name: a step failed:" >&2; grep '"ok":false' "$work/answers" >&2; exit 1
  fi
  echo "screenshots: $out/$name.png"
done

# The Christmas level: at the start, zoomed, a flip card, the tooltip, the pause and win
# dialogs, played through the real flow on a fresh player.
case " ${SHOTS:-christmas} " in *" christmas "*)
  christmas_data=$(mktemp -d)
  SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
    "$program" --christmas-screenshots "$out" --size 540x960 --seed 1 --assets "$root/assets" --data-dir "$christmas_data" |
    sed 's/^screenshot: /screenshots: /'
  rm -rf "$christmas_data" ;;
esac

# The level screen: at the start, after two finds and a miss, zoomed, and in the warning
# look, played through the real flow on a fresh player.
case " ${SHOTS:-level} " in *" level "*) ;; *) exit 0 ;; esac
level_data=$(mktemp -d)
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
  "$program" --level-screenshots "$out" --size 540x960 --assets "$root/assets" --data-dir "$level_data" |
  sed 's/^screenshot: /screenshots: /'
rm -rf "$level_data"
