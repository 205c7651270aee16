// Why a PostgreSQL server did not let a login in, told from the driver's words: the reason
// in Chinese, and whether the server refused the configuration or only did not answer.
#include "platform/db/engine_error_text.h"

#include <gtest/gtest.h>

using tl::db::detail::postgresOpenFailure;

namespace tl::test {

// Each case pairs a driver message with the whole sentence expected for it, so any change of
// wording in postgresOpenFailure must be repeated here.
TEST(PostgresOpenFailure, TheReasonIsToldAndRefusalsAreToldFromOutages) {
    const QString server = "10.0.0.5:5432";
    const struct {
        const char* driverText;
        // The FATAL prefix does not decide this: a server starting up or out of connections sends
        // it and is not a refusal, while the missing password message lacks it and is one.
        bool refused;
        QString told;
    } cases[] = {
        {"connection to server at \"10.0.0.5\", port 5432 failed: FATAL:  password authentication failed for user "
         "\"tl\" QPSQL: Unable to connect",
         true, "数据库服务器 10.0.0.5:5432 拒绝了用户“tl”的登录：密码不正确。"},
        {"FATAL:  no pg_hba.conf entry for host \"10.0.0.9\", user \"tl\", database \"tlm_dataset\"", true,
         "数据库服务器 10.0.0.5:5432 不允许本机以用户“tl”连接数据库“tlm_dataset”。"},
        {"FATAL:  role \"tl\" does not exist", true, "数据库服务器 10.0.0.5:5432 上没有用户“tl”。"},
        {"FATAL:  database \"tlm_dataset\" does not exist", true,
         "数据库服务器 10.0.0.5:5432 上没有数据库“tlm_dataset”。"},
        {"fe_sendauth: no password supplied", true, "数据库服务器 10.0.0.5:5432 要求用户“tl”的密码，但没有给出密码。"},
        {"FATAL:  permission denied for database \"tlm_dataset\"", true,
         "用户“tl”没有连接数据库服务器 10.0.0.5:5432 上数据库“tlm_dataset”的权限。"},
        {"connection to server at \"127.0.0.1\", port 1 failed: Connection refused Is the server running on that "
         "host and accepting TCP/IP connections?",
         false, "无法连接数据库服务器 10.0.0.5:5432：服务器没有响应。"},
        {"timeout expired", false, "无法连接数据库服务器 10.0.0.5:5432：服务器没有响应。"},
        {"could not translate host name \"db.example\" to address: Temporary failure in name resolution", false,
         "无法连接数据库服务器 10.0.0.5:5432：找不到这个服务器名称。"},
        {"FATAL:  the database system is starting up", false, "数据库服务器 10.0.0.5:5432 正在启动，请稍后再试。"},
        {"FATAL:  sorry, too many clients already", false, "数据库服务器 10.0.0.5:5432 的连接数已满，请稍后再试。"},
        {"server closed the connection unexpectedly", false, "无法连接数据库服务器 10.0.0.5:5432。"},
    };
    // The last case matches no known cause, so its text says only that the connection failed and
    // gives no reason.
    for (const auto& c : cases) {
        // Server, user and database are passed in because the driver text may not name them: the
        // missing password message has no user, yet the told text does. The server shown is the
        // one given here, even where the driver names another host.
        const auto failure = postgresOpenFailure(c.driverText, server, "tl", "tlm_dataset");
        EXPECT_EQ(failure.refused, c.refused) << c.driverText;
        // Both sides are compared as UTF-8 strings, which lets a failed check print the Chinese
        // text.
        EXPECT_EQ(failure.text.toStdString(), c.told.toStdString()) << c.driverText;
    }
}

}  // namespace tl::test
