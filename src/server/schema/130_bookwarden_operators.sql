-- The administration program's operators and the functions they may be granted. A
-- password is kept only as the hash that tl::shell::hash_password makes; caozuoyuan_gndm
-- lists the granted function codes, each followed by ",".
create table work_caozuo_sm (
  caozuoyuan_xm varchar(10) not null primary key,
  caozuoyuan_password varchar(200) not null default '',
  caozuoyuan_gndm varchar(2000) not null default ''
);
-- One row per function; the first character of gongn_dm groups the functions into modules.
create table work_gongneng_sm (
  gongn_dm varchar(10) not null primary key,
  gongn_ms varchar(40) not null,
  gongn_lb varchar(40) not null,
  gongn_xm varchar(40) not null unique
);
