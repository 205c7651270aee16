-- Bank deposits and withdrawals (a_bank, prefix "BK"): an amount paid out of the account
-- zhid_c into the account zhid_r; the department and employee who handled it.
create table a_bank_zhu (
  dh varchar(30) not null primary key,
  rq @DATETIME@ not null default @NOW@,
  fp_no varchar(50),
  zhaiyao varchar(200),
  je numeric(18,4) not null default 0,
  zhid_c integer not null default 0,
  zhid_r integer not null default 0,
  bmid integer not null default 0,
  sellid integer not null default 0,
  wid integer not null default 0,
  uid integer not null default 0,
  shid integer,
  shrq @DATETIME@,
  bit_en integer not null default 0,
  bit_jz integer not null default 0,
  yw_kind varchar(30)
);
create index a_bank_zhu_rq on a_bank_zhu (rq);
