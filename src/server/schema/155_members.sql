-- Points rules: a remark and the day the rule was written, beside the amount and points.
alter table h_jifen_set add column memo varchar(200);
alter table h_jifen_set add column rq @DATETIME@;

-- Member top-ups: points (fen) and money (je) added to a member's card (kid, a customer)
-- and the money received into an account (zhid, 0 when none was named). A top-up counts
-- once approved (bit_en 1): its points join the member's, its money the card's stored
-- value and the account's journal.
create table h_chong (
  autoid @AUTOID@,
  dh varchar(30) not null unique,
  rq @DATETIME@ not null,
  kid integer not null,
  fen numeric(18,4) not null default 0,
  je numeric(18,4) not null default 0,
  zhid integer not null default 0,
  memo varchar(200),
  wid integer not null default 0,
  uid integer not null default 0,
  bit_en integer not null default 0
);
create index h_chong_kid on h_chong (kid);

-- Member points and stored value by customer: the points approved deliveries earned less
-- what approved returns gave back, plus approved top-ups; the stored value is the money
-- of approved top-ups. Each customer's sums are read through its own rows.
drop view va_h_jifen;
create view va_h_jifen as
select K.autoid kid, K.caption,
       coalesce((select sum(M.fen_kou) from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0)
     - coalesce((select sum(M.fen_kou) from jxc_xs_th_zhu ZH join jxc_xs_th_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0)
     - coalesce((select sum(M.fen_kou) from h_huan_zhu ZH join h_huan_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0)
     + coalesce((select sum(C.fen) from h_chong C where C.kid = K.autoid and C.bit_en = 1), 0) fen,
       coalesce((select sum(C.je) from h_chong C where C.kid = K.autoid and C.bit_en = 1), 0) chong_je
  from zl_qy_kehu K;
