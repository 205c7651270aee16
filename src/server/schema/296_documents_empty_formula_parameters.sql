-- A goods line's formula parameter never typed was stored as 0, and read back as 0: a formula
-- then counted it as 0 where an empty parameter counts as 1. The letters of the parameters a
-- line leaves empty are kept beside them ("ac": canshua and canshuc, each stored as 0), and
-- the lines are read with those parameters empty. Lines stored before, and lines a save sends
-- without it, have none (null) and keep what they hold.
alter table jxc_cg_yd_mx add column canshu_kong varchar(6);
alter table jxc_cg_rk_mx add column canshu_kong varchar(6);
alter table jxc_cg_th_mx add column canshu_kong varchar(6);
alter table jxc_xs_bj_mx add column canshu_kong varchar(6);
alter table jxc_xs_yd_mx add column canshu_kong varchar(6);
alter table jxc_xs_ck_mx add column canshu_kong varchar(6);
alter table jxc_xs_th_mx add column canshu_kong varchar(6);
alter table jxc_kc_db_mx add column canshu_kong varchar(6);
alter table jxc_kc_pd_mx add column canshu_kong varchar(6);
alter table jxc_qtru_mx add column canshu_kong varchar(6);
alter table jxc_qtchu_mx add column canshu_kong varchar(6);
alter table jxc_ling_mx add column canshu_kong varchar(6);
alter table jxc_ltui_mx add column canshu_kong varchar(6);
alter table jxc_scrk_mx add column canshu_kong varchar(6);
alter table jxc_zuchai_mb_zeng_mx add column canshu_kong varchar(6);
alter table jxc_zuchai_mb_jian_mx add column canshu_kong varchar(6);
alter table jxc_zuchai_zeng_mx add column canshu_kong varchar(6);
alter table jxc_zuchai_jian_mx add column canshu_kong varchar(6);
alter table h_huan_mx add column canshu_kong varchar(6);
alter table pos_mx add column canshu_kong varchar(6);
