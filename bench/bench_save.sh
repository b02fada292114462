# Sourced by the benchmarks. write_bench_save FILE writes a save as the Windows program writes it
# (CRLF; every text plain ASCII, so the same in CP932), last seen now: no absence to replay.
write_bench_save() {
  local now
  now=$(date '+%Y/%m/%d %H:%M:%S')
  printf '%s\r\n' '[PROFILE]' 'Name=bench' 'Mail=Error' 'Sex=?' 'Age=20' 'Type=bench' \
    '[PETPROFILE]' 'PetName=bench' 'MAXHP=50' 'HP=50' 'MAXMP=40' 'MP=40' 'HAPPY=80' 'MANPUKU=80' \
    '[TIME]' "START=$now" "LASTTIME=$now" '[PASSWORD]' 'PASSCODE2=0713' >"$1"
}
