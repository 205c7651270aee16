-- The member report's definitions: one row per type, its base SQL holding the marker
-- "tiaojian" where the condition and grouping tail go; with norq 1 the date range and the
-- number filter apply to the type, otherwise they are left out.
create table h_rep_set (
  autoid @AUTOID@,
  rep varchar(50) not null,
  sqlstr varchar(4000),
  @REPORT_DEFINITION_TAIL@,
  norq integer not null default 0
);
