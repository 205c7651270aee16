-- The settlement picker and the partner's outstanding amounts read a supplier's purchase
-- receipts and returns by kid, as the sales side reads a customer's deliveries and returns.
create index jxc_cg_rk_zhu_kid on jxc_cg_rk_zhu (kid);
create index jxc_cg_th_zhu_kid on jxc_cg_th_zhu (kid);
