-- The cut-offs the period close and its reversal left standing: a day lies in a closed
-- period when the nearest cut-off on or after it closed (bit_jz 1) rather than reopened
-- (0). Each close or reversal takes the place of every cut-off up to its own, so a
-- document made later and dated before a close is known to be in the closed period.
create table jxc_jiezhang_rq (
  rq @DATETIME@ not null primary key,
  bit_jz integer not null default 0
);
