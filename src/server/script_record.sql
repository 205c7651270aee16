-- The scripts a database has had, by name; see scripted_schema.h.
create table sys_schema_script (
  script varchar(200) not null primary key,
  applied @DATETIME@ not null default @NOW@
);
