create table zl_hk (
  autoid @AUTOID@,
  name varchar(50) not null,
  bit_en integer not null default 1,
  bit_cg integer not null default 0,
  bit_xs integer not null default 0,
  bit_check integer not null default 0
);
create table zl_ck (
  autoid @AUTOID@,
  name varchar(50) not null,
  wid integer not null default 0,
  bit_en integer not null default 1,
  bit_cg integer not null default 0,
  bit_xs integer not null default 0
);
