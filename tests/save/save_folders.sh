#!/usr/bin/env bash
# save_folders.sh PLAYTEST FAILING-LOCKS-LIBRARY odd|mounts
# Plays the game on save folders such as players have: with odd things in them, shared by two copies of the
# game, on a file system without locks ("odd"), on a full disk and on a read-only one ("mounts"). The mounts
# need root and a mount namespace of their own; without them the part is skipped (exit 77). The library,
# preloaded, makes every lock fail with the error that FAILING_LOCKS names.
set -eu
playtest=$(realpath "$1") failing_locks=$(realpath "$2") part=$3
readonly skipped=77
# The sanitizers' runtime must otherwise come first among the libraries, before the preloaded one.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0

if [[ $part == mounts && -z ${IN_OWN_MOUNTS:-} ]]; then
  # The mounts go when the namespace does, however this ends.
  if ((EUID != 0)) || ! unshare --mount --propagation private true 2>/dev/null; then
    echo "SKIPPED: no mount namespace of our own"
    exit $skipped
  fi
  IN_OWN_MOUNTS=1 exec unshare --mount --propagation private "$0" "$@"
fi

work=$(mktemp -d)
first_copy=
cleanup() {
  [[ -z $first_copy ]] || kill -KILL "$first_copy" 2>/dev/null || true
  umount "$work"/*/ 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"

fail() {
  echo "FAILED: $*"
  exit 1
}

# [guide=true] play FOLDER [OPTION...] < SCRIPT; the game's log goes to log.
play() {
  local folder=$1
  shift
  timeout 300 "$playtest" --save-dir "$folder" --set isShowGuide="${guide:-false}" "$@" - >log 2>&1 ||
    { tail -n 20 log; fail "the game did not play through on $folder"; }
}

# A first run, which saves at once: its day's first start.
first_run() { play "$1" <<<"until hidden LoadingUI"; }

# expect_save FOLDER "MEMBER JSON"...: the game finds these in the save, read from a copy of the folder.
expect_save() {
  local members=("${@:2}")
  rm -rf copy
  cp -r "$1" copy
  printf '%s\n' "until hidden LoadingUI" "${members[@]/#/expect record }" | play copy
}

# One battle won and left. Its start saves, for a new player, and so does its end.
readonly fight='host ads off
tap 540 700'
readonly win_and_leave='fight
until reachable SuccessPanel/Menus/NextBtn
wait 2
tap SuccessPanel/Menus/NextBtn
until state ready'
readonly battle="$fight
$win_and_leave"

readonly set_aside='An unreadable save was kept aside.'
readonly cannot_save='Cannot save: the disk is full or read-only.'
readonly saves_again='Saving works again. Your progress is safe.'
readonly in_use='Already running: this window will not save.'
readonly left_as_is='The save cannot be read. It stays as it is: nothing is saved over it.'
readonly no_locks='This save folder cannot be locked: two copies of the game could both save.'

odd_things_in_place_of_the_save() {
  local kind
  for kind in pipe endless folder huge; do
    local folder=$kind/tolvane
    mkdir -p "$folder"
    case $kind in
      pipe) mkfifo "$folder/preferences" ;;
      endless) ln -s /dev/zero "$folder/preferences" ;;
      folder) mkdir "$folder/preferences" ;;
      huge) truncate -s 17M "$folder/preferences" ;;
    esac
    local language=en notice=$set_aside
    [[ $kind != huge ]] || language=zh_CN notice=存档无法读取，已另行保留。
    play "$folder" <<EOF
allow set aside
host language $language
until hidden LoadingUI
until text "Tips(Clone)" $notice
expect legible
EOF
    [[ -f $folder/preferences && ! -L $folder/preferences ]] || fail "no save came in place of the $kind"
    [[ -e $folder/preferences.damaged-1 || -L $folder/preferences.damaged-1 ]] || fail "the $kind was not kept"
    play "$folder" <<<"until hidden LoadingUI
wait 4
expect hidden \"Tips(Clone)\""
  done
}

stale_drafts() {
  local kind
  echo "not the game's" >victim
  for kind in folder link; do
    local folder=draft-$kind/tolvane
    first_run "$folder"
    case $kind in
      folder) mkdir -p "$folder/preferences.new/inside" ;;
      link) ln -s "$work/victim" "$folder/preferences.new" ;;
    esac
    # Every later start saves, as every battle does.
    local run
    for run in 1 2; do
      play "$folder" <<<"until hidden LoadingUI
$battle"
    done
    expect_save "$folder" "level 3"
    [[ ! -e $folder/preferences.new && ! -L $folder/preferences.new ]] || fail "the stale $kind is still there"
  done
  [[ $(cat victim) == "not the game's" ]] || fail "the save wrote through the link"
}

# A save kept in a synced folder, under the game's own name a link to it, is read and written through the link,
# which stays: the synced copy is the one that moves on, with the lock beside it.
a_save_linked_to_a_synced_folder() {
  local folder=linked/tolvane
  first_run unsynced/tolvane
  mkdir -p "$folder" sync sync-copy
  mv unsynced/tolvane/preferences sync/tolvane-save
  ln -s "$work/sync/tolvane-save" "$folder/preferences"
  play "$folder" <<<"until hidden LoadingUI
$battle"
  [[ -L $folder/preferences ]] || fail "the link to the synced save was replaced"
  [[ -f sync/tolvane-save.lock && ! -e sync/tolvane-save.new ]] || fail "the lock is not beside the synced save"
  cp sync/tolvane-save sync-copy/preferences
  expect_save sync-copy "level 2"
}

# two_copies KIND: a second copy on a folder whose lock is a regular file (KIND "file") or has been made
# something else since the last run, which the first copy replaces. The second never saves.
two_copies() {
  local kind=$1 folder=two-$1/tolvane
  first_run "$folder"
  local lock=$folder/preferences.lock
  case $kind in
    link) ln -sf "$work/victim" "$lock" ;;
    device) ln -sf /dev/null "$lock" ;;
    dangling) ln -sf "$work/nowhere" "$lock" ;;
  esac
  # The first copy idles at home until it is killed.
  printf '%s\n' "until hidden LoadingUI" "wait 100000" |
    "$playtest" --save-dir "$folder" --set isShowGuide=false - >first.log 2>&1 &
  first_copy=$!
  local deadline=$((SECONDS + 60))
  until [[ -f $lock && ! -L $lock ]] && grep -q ":$(stat -c %i "$lock") " /proc/locks; do
    kill -0 $first_copy && ((SECONDS < deadline)) || fail "the first copy never took the folder through a $kind"
    sleep 0.05
  done
  play "$folder" <<EOF
until hidden LoadingUI
until text "Tips(Clone)" $in_use
expect legible
expect log Another copy of the game is using the save folder
$battle
expect record level 2
EOF
  kill -KILL $first_copy
  wait $first_copy 2>/dev/null || true
  first_copy=
  expect_save "$folder" "level 1"
  [[ $(cat victim) == "not the game's" && ! -e nowhere && ! -L nowhere ]] || fail "the lock was followed"
}

# without_locks ERROR FOLDER [OPTION...] < SCRIPT: plays on a folder whose every lock fails with ERROR, as on a
# network home without its lock service.
without_locks() {
  LD_PRELOAD=$failing_locks FAILING_LOCKS=$1 play "${@:2}"
}

# Where the file system has no locks the game saves all the same, tells once that two copies could both save,
# and sets a damaged save aside. Where the lock is refused as another copy's, nothing is saved.
a_folder_without_locks() {
  local error folder
  for error in ENOLCK EOPNOTSUPP ENOSYS; do
    folder=no-locks-$error/tolvane
    without_locks $error "$folder" <<EOF
until hidden LoadingUI
until text "Tips(Clone)" $no_locks
expect legible
$battle
wait 4
expect hidden "Tips(Clone)"
EOF
    expect_save "$folder" "level 2"
  done
  echo junk >>"$folder/preferences"
  without_locks ENOLCK "$folder" <<EOF
allow set aside
host language zh_CN
until hidden LoadingUI
until text "Tips(Clone)" 存档无法读取，已另行保留。
until text "Tips(Clone)" 存档文件夹无法锁定：同时运行的两个游戏都可能存档。
expect legible
$battle
EOF
  [[ -f $folder/preferences.damaged-1 ]] || fail "the damaged save was not kept without locks"
  expect_save "$folder" "level 2"
  cp "$folder/preferences" before
  without_locks EWOULDBLOCK "$folder" <<EOF
until hidden LoadingUI
until text "Tips(Clone)" 游戏已在运行，此窗口不会存档。
$battle
EOF
  cmp -s before "$folder/preferences" || fail "a copy whose lock is held elsewhere saved"
}

# A full disk and a read-only one: the player is told, plays on, and the last save stays as it was.
full_disk() {
  mkdir full
  mount -t tmpfs -o size=64k tmpfs full
  first_run full/tolvane
  cp full/tolvane/preferences before
  dd if=/dev/zero of=full/filler bs=1k 2>/dev/null || true
  play full/tolvane <<EOF
allow could not be saved
until hidden LoadingUI
$fight
until text "Tips(Clone)" $cannot_save
expect legible
$win_and_leave
# Told once, though every try fails
wait 8
expect hidden "Tips(Clone)"
sh cmp -s before full/tolvane/preferences
sh rm full/filler
until text "Tips(Clone)" $saves_again
expect legible
EOF
  cmp -s before full/tolvane/preferences && fail "the save did not land once there was room"
  expect_save full/tolvane "level 2"
}

read_only_disk() {
  mkdir read-only
  mount -t tmpfs -o size=1m tmpfs read-only
  first_run read-only/tolvane
  cp read-only/tolvane/preferences before
  mount -o remount,ro read-only
  play read-only/tolvane <<EOF
allow could not be saved
host language zh_CN
until hidden LoadingUI
$fight
until text "Tips(Clone)" 无法存档：磁盘已满或为只读。
expect legible
$win_and_leave
expect record level 2
EOF
  cmp -s before read-only/tolvane/preferences || fail "the read-only save changed"
}

# Halves the record's entry under a checksum that fits it: the file is sound, the record in it is not.
damage_the_record() {
  local body
  body=$(awk -F'\t' '!/^checksum /{print $1 "\t" substr($2, 1, length($2) / 2)}' "$1")
  printf '%s\n' "$body" >"$1"
  printf 'checksum %s\n' "$(md5sum <"$1" | cut -d' ' -f1)" >>"$1"
}

# A damaged save on a read-only disk cannot be set aside, whether the file is damaged or the record in it:
# the player is told that it stays as it is, and no save goes over it. Once the disk can be written, it is
# set aside as on any other.
damaged_on_a_read_only_disk() {
  local kind=$1 folder=damaged-$1
  mkdir "$folder"
  mount -t tmpfs -o size=1m tmpfs "$folder"
  first_run "$folder"/tolvane
  case $kind in
    file) echo junk >>"$folder"/tolvane/preferences ;;
    record) damage_the_record "$folder"/tolvane/preferences ;;
  esac
  cp "$folder"/tolvane/preferences before
  mount -o remount,ro "$folder"
  play "$folder"/tolvane <<EOF
allow set aside
allow load archive
allow could not be saved
until hidden LoadingUI
until text "Tips(Clone)" $left_as_is
expect legible
until text "Tips(Clone)" $cannot_save
$battle
EOF
  cmp -s before "$folder"/tolvane/preferences || fail "the damaged $kind was written over"
  [[ ! -e $folder/tolvane/preferences.damaged-1 ]] || fail "a read-only disk took a new file"
  mount -o remount,rw "$folder"
  play "$folder"/tolvane <<EOF
allow set aside
allow load archive
host language zh_CN
until hidden LoadingUI
until text "Tips(Clone)" 存档无法读取，已另行保留。
EOF
  case $kind in
    file) cmp -s before "$folder"/tolvane/preferences.damaged-1 || fail "the damaged save was not kept" ;;
    # The new record, the damaged one's copy and the checksum
    record) (($(wc -l <"$folder"/tolvane/preferences) == 3)) || fail "the damaged record was not kept" ;;
  esac
}

# A lock that cannot be replaced (here a device mounted over it) gives no hold: the copy says so and saves
# nothing until it can have the hold.
a_lock_that_cannot_be_replaced() {
  mkdir unlockable
  mount -t tmpfs -o size=1m tmpfs unlockable
  first_run unlockable/tolvane
  cp unlockable/tolvane/preferences before
  mount --bind /dev/null unlockable/tolvane/preferences.lock
  play unlockable/tolvane <<EOF
allow could not be saved
host language zh_CN
until hidden LoadingUI
$fight
until text "Tips(Clone)" 无法存档：存档文件夹无法锁定。
expect legible
$win_and_leave
sh cmp -s before unlockable/tolvane/preferences
sh umount unlockable/tolvane/preferences.lock
until text "Tips(Clone)" 已可正常存档，进度已保存。
EOF
  expect_save unlockable/tolvane "level 2"
}

# The disk fills during a new player's first battle, so that the victory's save fails under the guide that
# comes up over the Victory page. The notice waits for the guide, rather than float dimmed under its mask.
full_disk_under_the_first_victory_guide() {
  mkdir guided
  mount -t tmpfs -o size=64k tmpfs guided
  guide=true play guided/tolvane <<<"until reachable StartGame/Step1/ClickAnim"
  guide=true play guided/tolvane <<EOF
allow could not be saved
until reachable StartGame/Step1/ClickAnim
tap ClickAnim
# Past the first kill, which saves a step of the guide
fight 10
expect log Event:guide_step str: 1_3
sh dd if=/dev/zero of=guided/filler bs=1k 2>/dev/null; true
fight
until reachable BigDialGuide/Step1/ClickAnim
expect hidden "Tips(Clone)"
tap ClickAnim
until text "Tips(Clone)" $cannot_save
expect legible
# The bonus flies home, where the next guide comes up while the notice floats: it is told again after.
until reachable GunsUpgrade/Step1/ClickAnim
expect hidden "Tips(Clone)"
tap ClickAnim
until reachable GunsUpgrade/Step2/ClickAnim
tap ClickAnim
until reachable GunsUpgrade/Step3/ClickAnim
tap ClickAnim
until text "Tips(Clone)" $cannot_save
wait 2.5
expect shown "Tips(Clone)"
EOF
}

case $part in
  odd)
    odd_things_in_place_of_the_save
    stale_drafts
    a_save_linked_to_a_synced_folder
    for kind in file link device dangling; do two_copies $kind; done
    a_folder_without_locks
    ;;
  mounts)
    if ! mount -t tmpfs -o size=64k tmpfs "$work" 2>/dev/null; then
      echo "SKIPPED: tmpfs cannot be mounted here"
      exit $skipped
    fi
    umount "$work"
    full_disk
    read_only_disk
    for kind in file record; do damaged_on_a_read_only_disk $kind; done
    a_lock_that_cannot_be_replaced
    full_disk_under_the_first_victory_guide
    ;;
  *) fail "no part $part" ;;
esac
echo "passed"
