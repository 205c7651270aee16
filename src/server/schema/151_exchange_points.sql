-- Member points by customer: what approved deliveries earned, less what approved returns
-- gave back and what approved exchange sales took.
drop view va_h_jifen;
create view va_h_jifen as
select K.autoid kid, K.caption,
       coalesce((select sum(M.fen_kou) from jxc_xs_ck_zhu ZH join jxc_xs_ck_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0)
     - coalesce((select sum(M.fen_kou) from jxc_xs_th_zhu ZH join jxc_xs_th_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0)
     - coalesce((select sum(M.fen_kou) from h_huan_zhu ZH join h_huan_mx M on M.dh = ZH.dh
                  where ZH.kid = K.autoid and ZH.bit_en = 1), 0) fen
  from zl_qy_kehu K;
