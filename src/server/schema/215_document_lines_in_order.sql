-- A document's lines in the order they were stored, by document: reading its first line
-- (the header read back after a save) takes one step of this index, where the key alone
-- was walked from its start whenever the planner took a new document for a short one.
create index h_huan_mx_in_order on h_huan_mx (dh, autoid);
create index jxc_cg_rk_mx_in_order on jxc_cg_rk_mx (dh, autoid);
create index jxc_cg_th_mx_in_order on jxc_cg_th_mx (dh, autoid);
create index jxc_cg_yd_mx_in_order on jxc_cg_yd_mx (dh, autoid);
create index jxc_kc_db_mx_in_order on jxc_kc_db_mx (dh, autoid);
create index jxc_kc_pd_mx_in_order on jxc_kc_pd_mx (dh, autoid);
create index jxc_ling_mx_in_order on jxc_ling_mx (dh, autoid);
create index jxc_ltui_mx_in_order on jxc_ltui_mx (dh, autoid);
create index jxc_qtchu_mx_in_order on jxc_qtchu_mx (dh, autoid);
create index jxc_qtru_mx_in_order on jxc_qtru_mx (dh, autoid);
create index jxc_scrk_mx_in_order on jxc_scrk_mx (dh, autoid);
create index jxc_xs_bj_mx_in_order on jxc_xs_bj_mx (dh, autoid);
create index jxc_xs_ck_mx_in_order on jxc_xs_ck_mx (dh, autoid);
create index jxc_xs_th_mx_in_order on jxc_xs_th_mx (dh, autoid);
create index jxc_xs_yd_mx_in_order on jxc_xs_yd_mx (dh, autoid);
create index jxc_zuchai_jian_mx_in_order on jxc_zuchai_jian_mx (dh, autoid);
create index jxc_zuchai_mb_jian_mx_in_order on jxc_zuchai_mb_jian_mx (dh, autoid);
create index jxc_zuchai_mb_zeng_mx_in_order on jxc_zuchai_mb_zeng_mx (dh, autoid);
create index jxc_zuchai_zeng_mx_in_order on jxc_zuchai_zeng_mx (dh, autoid);
