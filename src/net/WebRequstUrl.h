#pragma once
// The addresses of the web server's player requests and the resource server's head pictures, built anew from
// AppConst's hosts and ports at every call: "http://" host ":" port path.

#include <string>

struct WebRequstUrl {
    static std::string Register();          // web server "/Player/Register"
    static std::string GetInvitReward();    // web server "/Player/GetInvitReward"
    static std::string SubmitFriendCode();  // web server "/Player/SubmitFriendCode"
    static std::string uploadHeadPicUrl();  // resource server "/uploadpic"
    static std::string
    downloadHeadPicUrl();  // resource server "/downloadpic/"; the caller appends the file name
};
