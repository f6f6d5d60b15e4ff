#include "Auth/Authorizations.h"
#include "Auth/Crypto.h"

#include "LoginFlow.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>

namespace VexelService
{

namespace
{

using testing::HasSubstr;
using testing::Not;

using Login = FLoginTest;

/** The parameters with one of them replaced. */
httplib::Params With(httplib::Params Params, const std::string& Key, const std::string& Value)
{
	Params.erase(Key);
	Params.emplace(Key, Value);
	return Params;
}

httplib::Params Without(httplib::Params Params, const std::string& Key)
{
	Params.erase(Key);
	return Params;
}

FJson BodyOf(const httplib::Result& Result)
{
	return FJson::parse(Result->body, nullptr, false);
}

TEST_F(Login, AnApprovedLoginRedirectsWithACodeThatBecomesTokens)
{
	StartService();
	const FConsentPage Page = OpenConsent();
	EXPECT_EQ(PollStatus(), "not_found");
	const httplib::Result Decision = Decide(Page, "approve");
	ASSERT_EQ(Decision->status, 303);
	const std::string Location = Decision->get_header_value("Location");
	EXPECT_EQ(Location.substr(0, Location.find('?')), Redirect);
	EXPECT_EQ(FindQueryParameter(Location, "state"), State);
	EXPECT_EQ(FindQueryParameter(Location, "auth_request_id"), Page.RequestId);

	const httplib::Result Tokens = PostForm("/oauth/token", MakeExchange(*FindQueryParameter(Location, "code")));
	ASSERT_EQ(Tokens->status, 200) << Tokens->body;
	EXPECT_EQ(Tokens->get_header_value("Cache-Control"), "no-store");
	AccessToken = BodyOf(Tokens)["access_token"];
	EXPECT_EQ(MakeClient().Get("/api/user", Bearer())->status, 200);
	EXPECT_EQ(RefreshWith(BodyOf(Tokens)["refresh_token"])->status, 200);
	EXPECT_FALSE(BodyOf(Tokens).contains("family"));
}

TEST_F(Login, AClientWithoutAServerGetsTheCodeByPollingWithItsVerifier)
{
	StartService();
	const httplib::Params Authorization = With(MakeAuthorization(), "redirect_uri", "urn:vexel:oauth:noredirect");
	const FConsentPage Page = OpenConsent(Authorization);
	EXPECT_EQ(Decide(Page, "approve")->get_header_value("Location"), "/auth/local?auth_request_id=" + Page.RequestId);
	EXPECT_EQ(PollStatus(), "approved");

	FJson Request = MakePoll();
	Request["return_code"] = true;
	EXPECT_EQ(Poll(Request)->status, 400) << "without the verifier anybody who saw the address could fetch it";
	Request["code_verifier"] = std::string(43, 'x');
	EXPECT_EQ(Poll(Request)->status, 400);
	Request["code_verifier"] = Verifier;
	const std::string Code = BodyOf(Poll(Request))["code"];
	EXPECT_EQ(PostForm("/oauth/token", With(MakeExchange(Code), "redirect_uri", "urn:vexel:oauth:noredirect"))->status, 200);
}

TEST_F(Login, ADenialIsToldOnEveryRoute)
{
	StartService();
	const FConsentPage Page = OpenConsent();
	const std::string Location = Decide(Page, "deny")->get_header_value("Location");
	EXPECT_EQ(FindQueryParameter(Location, "error"), "access_denied");
	EXPECT_EQ(FindQueryParameter(Location, "code"), std::nullopt);
	EXPECT_EQ(PollStatus(), "error");
	FJson Request = MakePoll();
	Request["return_code"] = true;
	Request["code_verifier"] = Verifier;
	EXPECT_EQ(Poll(Request)->status, 400);
	EXPECT_THAT(MakeClient().Get("/auth/local?auth_request_id=" + Page.RequestId)->body, HasSubstr("You denied access"));
}

TEST_F(Login, WhateverDoesNotFitACodeIsRefusedAndSpendsIt)
{
	StartService();
	const std::pair<const char*, std::string> Wrong[] = {{"redirect_uri", "http://localhost:4001/auth-callback"}, {"client_id", "another"},
		{"code_verifier", std::string(43, 'x')}, {"device_id", "another"}, {"state", std::string(22, 'x')}};
	for (const auto& [Key, Value] : Wrong)
	{
		State = "state-of-a-login-with-a-wrong-" + std::string(Key);
		const std::string Code = Approve();
		const httplib::Result Refused = PostForm("/oauth/token", With(MakeExchange(Code), Key, Value));
		EXPECT_EQ(Refused->status, 400) << Key;
		EXPECT_EQ(BodyOf(Refused)["error"], "invalid_grant") << Key;
		EXPECT_EQ(PostForm("/oauth/token", MakeExchange(Code))->status, 400) << Key << " may be tried once";
	}
	for (const char* const Key : {"code", "redirect_uri", "client_id", "code_verifier", "device_id", "state", "grant_type"})
	{
		EXPECT_EQ(BodyOf(PostForm("/oauth/token", Without(MakeExchange("c"), Key)))["error"], "invalid_request") << Key;
	}
}

TEST_F(Login, UsingACodeTwiceRevokesWhatItGave)
{
	StartService();
	const std::string Code = Approve();
	const FJson Tokens = BodyOf(PostForm("/oauth/token", MakeExchange(Code)));
	EXPECT_EQ(PostForm("/oauth/token", MakeExchange(Code))->status, 400);
	AccessToken = Tokens["access_token"];
	EXPECT_EQ(MakeClient().Get("/api/user", Bearer())->status, 401);
	EXPECT_EQ(RefreshWith(Tokens["refresh_token"])->status, 400);
}

TEST_F(Login, CodesAndRequestsExpire)
{
	StartService();
	const std::string Code = Approve();
	*Now += Options.Config.Login.CodeLifetime.count();
	EXPECT_EQ(PostForm("/oauth/token", MakeExchange(Code))->status, 400);

	State = "the-state-of-a-slow-user";
	const FConsentPage Page = OpenConsent();
	*Now += Options.Config.Login.RequestLifetime.count();
	EXPECT_EQ(Decide(Page, "approve")->status, 404);
	EXPECT_EQ(PollStatus(), "not_found");
	EXPECT_EQ(MakeClient().Get("/auth/local?auth_request_id=" + Page.RequestId)->status, 404);
}

TEST_F(Login, ADecisionIsTakenOnce)
{
	StartService();
	const FConsentPage Page = OpenConsent();
	EXPECT_EQ(Decide(Page, "deny")->status, 303);
	EXPECT_EQ(Decide(Page, "approve")->status, 404);
	EXPECT_EQ(PollStatus(), "error");
}

TEST_F(Login, BadAuthorizationRequestsGetAPageAndNoRedirect)
{
	StartService();
	const httplib::Params Good = MakeAuthorization();
	std::vector<httplib::Params> Cases;
	for (const auto& [Key, Value] : Good)
	{
		Cases.push_back(Without(Good, Key));
	}
	const std::pair<const char*, const char*> Wrong[] = {{"response_type", "token"}, {"code_challenge_method", "plain"},
		{"scope", "api.write"},
		{"client_id", "another"}, {"code_challenge", "short"}, {"state", "guessable"}, {"state", "<script>alert(1)</script>xxxx"},
		{"device_id", "a b"}, {"redirect_uri", "https://evil.example/auth-callback"}, {"redirect_uri", "http://localhost:4000/other"},
		{"redirect_uri", "http://localhost:4000@evil.example/auth-callback"}, {"redirect_uri", "http://localhost:99999/auth-callback"},
		{"redirect_uri", "http://localhost:/auth-callback"}, {"redirect_uri", "http://localhost.evil.example:4000/auth-callback"},
		{"redirect_uri", "http://localhost:4000/auth-callback#"}, {"redirect_uri", "http://localhost:4000/x/auth-callback"},
		{"redirect_uri", "javascript:alert(1)//http://localhost:4000/auth-callback"}};
	for (const auto& [Key, Value] : Wrong)
	{
		Cases.push_back(With(Good, Key, Value));
	}
	httplib::Params Twice = Good;
	Twice.emplace("redirect_uri", "https://evil.example/");
	Cases.push_back(Twice);
	for (const httplib::Params& Case : Cases)
	{
		const httplib::Result Result = OpenPage(Case);
		EXPECT_EQ(Result->status, 400) << httplib::detail::params_to_query_str(Case);
		EXPECT_FALSE(Result->has_header("Location"));
		EXPECT_THAT(Result->body, Not(HasSubstr("evil.example")));
		EXPECT_THAT(Result->body, Not(HasSubstr("alert(1)")));
	}
}

TEST_F(Login, OnlyTheServicesOwnPageDecides)
{
	StartService();
	const FConsentPage Page = OpenConsent();
	const std::string Own = Server->GetUrl();
	const FConsentPage Other = OpenConsent();
	FConsentPage NoCookie = Page;
	NoCookie.Cookie.clear();
	FConsentPage OthersCookie = Page;
	OthersCookie.Cookie = Other.Cookie;
	FConsentPage OthersToken = Page;
	OthersToken.FormToken = Other.FormToken;
	FConsentPage NoToken = Page;
	NoToken.FormToken.clear();
	for (const FConsentPage* Forged : {&NoCookie, &OthersCookie, &OthersToken, &NoToken})
	{
		EXPECT_EQ(Decide(*Forged, "approve")->status, 403);
	}
	const httplib::Headers ForeignPages[] = {{{"Origin", "https://evil.example"}}, {{"Origin", "null"}}, {{"Origin", "http://localhost:4000"}},
		{{"Sec-Fetch-Site", "cross-site"}}, {{"Sec-Fetch-Site", "same-site"}}, {{"Origin", Own}, {"Sec-Fetch-Site", "none"}}};
	for (const httplib::Headers& Headers : ForeignPages)
	{
		EXPECT_EQ(Decide(Page, "approve", Headers)->status, 403) << Headers.begin()->second;
	}
	EXPECT_EQ(PollStatus(), "not_found");
	EXPECT_EQ(Decide(Page, "approve", {{"Origin", Own}, {"Sec-Fetch-Site", "same-origin"}})->status, 303);
}

TEST_F(Login, ThePageHoldsNoSecretAndRunsNothing)
{
	StartService();
	const FConsentPage Page = OpenConsent();
	const std::string Policy = Page.Answer.get_header_value("Content-Security-Policy");
	EXPECT_EQ(Policy,
		"default-src 'none'; style-src 'self'; base-uri 'none'; frame-ancestors 'none'; form-action 'self' http://localhost:4000");
	EXPECT_EQ(Page.Answer.get_header_value("X-Frame-Options"), "DENY");
	EXPECT_EQ(Page.Answer.get_header_value("Cache-Control"), "no-store");
	for (const std::string_view Unwanted : {std::string_view(State), std::string_view(Challenge), std::string_view(DeviceId),
			 std::string_view("<script"), std::string_view("style="), std::string_view("onclick")})
	{
		EXPECT_THAT(Page.Answer.body, Not(HasSubstr(Unwanted)));
	}
	EXPECT_THAT(Page.Answer.get_header_value("Set-Cookie"), HasSubstr("HttpOnly; SameSite=Strict"));
	const httplib::Result StyleSheet = MakeClient().Get("/oauth/page.css");
	EXPECT_EQ(StyleSheet->status, 200);
	EXPECT_THAT(StyleSheet->body, Not(HasSubstr("url(")));
}

TEST_F(Login, TheAccountsTextsAreEscaped)
{
	Options.Config.User.Name = "<img src=x onerror=alert(1)>";
	Options.Config.User.Email = "\"&'@x";
	StartService();
	const std::string Body = OpenConsent().Answer.body;
	EXPECT_THAT(Body, HasSubstr("&lt;img src=x onerror=alert(1)&gt;"));
	EXPECT_THAT(Body, HasSubstr("&quot;&amp;&#39;@x"));
	EXPECT_THAT(Body, Not(HasSubstr("<img")));
}

TEST_F(Login, APageThatIsEmbeddedOrAddressedByAnotherNameIsNotShown)
{
	StartService();
	for (const char* const Destination : {"iframe", "image", "empty", "script"})
	{
		EXPECT_EQ(OpenPage(MakeAuthorization(), {{"Sec-Fetch-Dest", Destination}})->status, 400) << Destination;
	}
	EXPECT_EQ(OpenPage(MakeAuthorization(), {{"Sec-Fetch-Dest", "document"}})->status, 200);
	for (const char* const Host : {"evil.example", "evil.example:80", "127.0.0.1.evil.example", "localhost.", "[::2]:1"})
	{
		EXPECT_EQ(OpenPage(MakeAuthorization(), {{"Host", Host}})->status, 421) << Host;
		EXPECT_EQ(MakeClient().Get("/api/auth/plugin-client-id", {{"Host", Host}})->status, 421) << Host;
	}
	for (const char* const Host : {"localhost:1", "127.0.0.1", "[::1]:8080"})
	{
		EXPECT_EQ(OpenPage(MakeAuthorization(), {{"Host", Host}})->status, 200) << Host;
	}
}

TEST_F(Login, PollsThatNameNoLoginAreRefusedOrFindNone)
{
	StartService();
	Approve();
	for (const char* const Key : {"grant_type", "device_id", "client_id", "state"})
	{
		FJson Body = MakePoll();
		Body.erase(Key);
		EXPECT_EQ(Poll(Body)->status, 400) << Key;
		Body[Key] = "another";
		EXPECT_EQ(BodyOf(Poll(Body)).value("status", "refused"), std::string(Key) == "grant_type" ? "refused" : "not_found") << Key;
	}
	EXPECT_EQ(Poll(FJson::array())->status, 400);
	EXPECT_EQ(PollStatus(), "approved");
}

TEST_F(Login, ManyUndecidedLoginsPushOutTheOldestAlone)
{
	StartService();
	const httplib::Params Authorization = MakeAuthorization();
	httplib::Client Client = MakeClient();
	Client.set_keep_alive(true);
	const FConsentPage First = OpenConsent();
	const FConsentPage Second = OpenConsent();
	for (std::size_t Count = 0; Count < FAuthorizations::MaxAuthorizations - 1; ++Count)
	{
		ASSERT_EQ(Client.Get("/oauth/authorize", Authorization, httplib::Headers())->status, 200);
	}
	EXPECT_EQ(Decide(First, "approve")->status, 404);
	EXPECT_EQ(Decide(Second, "approve")->status, 303);
}

TEST_F(Login, TheConfigurationDecidesDelaysAndFails)
{
	Options.Config.Login.Decision = ELoginDecision::Approve;
	Options.Config.Login.FailingPaths = {"/oauth/token"};
	Options.Config.Login.Delay = std::chrono::milliseconds(30);
	StartService();
	const auto Begin = std::chrono::steady_clock::now();
	const httplib::Result Page = OpenPage(MakeAuthorization());
	EXPECT_GE(std::chrono::steady_clock::now() - Begin, Options.Config.Login.Delay);
	EXPECT_EQ(Page->status, 303);
	const std::string Code = FindQueryParameter(Page->get_header_value("Location"), "code").value_or("");
	EXPECT_EQ(PostForm("/oauth/token", MakeExchange(Code))->status, 500);

	Options.Config.Login = FLoginConfig();
	Options.Config.Login.Decision = ELoginDecision::Deny;
	StartService();
	EXPECT_EQ(FindQueryParameter(OpenPage(MakeAuthorization())->get_header_value("Location"), "error"), "access_denied");
	EXPECT_EQ(PollStatus(), "error");

	Options.Config.Login = FLoginConfig();
	Options.Config.Login.CodeLifetime = std::chrono::seconds(0);
	StartService();
	EXPECT_EQ(PostForm("/oauth/token", MakeExchange(Approve()))->status, 400);
}

TEST(LoginConfig, IsReadFromTheFileAndRefusedByName)
{
	const std::filesystem::path File = std::filesystem::temp_directory_path() / ("vexel-config-" + RandomId());
	const auto Load = [&](const std::string& Login)
	{
		std::ofstream(File) << "{\"login\":" << Login << "}";
		return LoadServiceConfig(File);
	};
	const TOrRefusal<FServiceConfig> Config = Load(
		R"({"request_seconds":20,"code_seconds":0,"delay_milliseconds":5,"decision":"deny","failing_paths":["/oauth/poll"]})");
	ASSERT_TRUE(Config) << Config.Error().Detail;
	EXPECT_EQ(Config->Login.RequestLifetime.count(), 20);
	EXPECT_EQ(Config->Login.CodeLifetime.count(), 0);
	EXPECT_EQ(Config->Login.Delay.count(), 5);
	EXPECT_EQ(Config->Login.Decision, ELoginDecision::Deny);
	EXPECT_EQ(Config->Login.FailingPaths, std::vector<std::string>{"/oauth/poll"});
	for (const char* const Bad : {R"({"decision":"perhaps"})", R"({"decision":1})", R"({"request_seconds":0})", R"({"delay":1})", "[]"})
	{
		const TOrRefusal<FServiceConfig> Refused = Load(Bad);
		ASSERT_FALSE(Refused) << Bad;
		EXPECT_THAT(Refused.Error().Detail, HasSubstr("bad member \"login\"")) << Bad;
	}
	std::filesystem::remove(File);
}

TEST_F(Login, ALongPauseDoesNotHoldUpTheEnd)
{
	Options.Config.Login.Delay = std::chrono::seconds(60);
	StartService();
	std::thread Waiting([Client = MakeClient()]() mutable
		{ Client.Get("/api/auth/plugin-client-id"); });
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	const auto Begin = std::chrono::steady_clock::now();
	Server.reset();
	EXPECT_LT(std::chrono::steady_clock::now() - Begin, std::chrono::seconds(10));
	Waiting.join();
}

}

}
