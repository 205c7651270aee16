-- Print templates per document kind; one row of a kind is its default (bit_mr = 1).
create table sys_print_frf (
  autoid @AUTOID@,
  yw_kind varchar(30) not null,
  name varchar(100),
  frf varchar(200),
  bit_mr integer not null default 0
);
