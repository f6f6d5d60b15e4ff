#include "Containers/StringConv.h"
#include "Dom/JsonObject.h"
#include "HAL/PlatformTime.h"
#include "LoginFixture.h"
#include "VexelClient.h"
#include "VexelHttpServer.h"
#include "VexelInternalConfig.h"
#include "VexelJson.h"
#include "VexelSecureStorage.h"

#include <gmock/gmock.h>
#include <set>
#include <sstream>
#include <thread>

namespace
{
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using EState = FVexelAuth::EState;

class Login : public FLoginTest
{
protected:
	/** The end of a login, as text: "" for a code, or the error. */
	std::string WaitForEnd(const TSharedRef<FVexelAuthLoginState>& Waited)
	{
		EXPECT_TRUE(PumpUntil([&]
			{ return FVexelAuth::GetState() != EState::LoggingIn && Waited->IsComplete(); }))
			<< Log.ToText();
		const TOptional<FVexelError> Failure = FVexelAuth::GetLoginFailure();
		return Failure ? std::string(TCHAR_TO_UTF8(*Failure->ToString())) : std::string();
	}

	size_t CountRequests(const std::string& Path) const { return FindRequests(Path).size(); }

	bool WaitForRequests(const std::string& Path, size_t Num)
	{
		return PumpUntil([&]
			{ return CountRequests(Path) >= Num; });
	}

	/** Until the poll that is under way was answered and the next is only a matter of time. */
	bool WaitForPolls(int32 Num)
	{
		return PumpUntil([&]
			{ return Log.Count("OAuth polling response not found, retrying...") >= Num; });
	}
};
}

TEST_F(Login, TheCallbackBringsTheCodeAndEndsThePolling)
{
	const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
	EXPECT_EQ(FVexelAuth::GetState(), EState::LoggingIn);
	FString Token;
	EXPECT_EQ(FVexelHttpManager::GetAuthState(Token), FVexelHttp::IAuthProvider::EAuthResult::Pending);
	const std::string Address = GetOpenedAddress();
	const std::string Base = GetUrl() + "/oauth/authorize?";
	EXPECT_THAT(Address, StartsWith(Base + "response_type=code&code_challenge="));
	std::vector<std::string> Names;
	std::istringstream Pairs(Address.substr(Base.size()));
	for (std::string Pair; std::getline(Pairs, Pair, '&');)
	{
		Names.push_back(Pair.substr(0, Pair.find('=')));
	}
	EXPECT_THAT(Names,
		ElementsAre("response_type", "code_challenge", "code_challenge_method", "client_id", "redirect_uri", "scope", "state", "device_id"));
	EXPECT_EQ(GetOpened("scope"), "api.read");
	EXPECT_EQ(GetOpened("state").size(), 22u);

	const std::string Answer = Callback(MakeCallback());
	EXPECT_THAT(Answer, StartsWith("HTTP/1.1 302"));
	EXPECT_THAT(Answer, HasSubstr("Location: " + GetUrl() + "/auth/local?auth_request_id=request-1\r\n"));
	EXPECT_THAT(Answer, HasSubstr("\r\nReferrer-Policy: no-referrer\r\n"));
	EXPECT_THAT(Answer, HasSubstr("\r\nCache-Control: no-store\r\n"));
	ASSERT_TRUE(WaitForState(EState::Online)) << Log.ToText();

	std::map<std::string, std::string> Form = ReadForm(FindRequests("/oauth/token")[0].Body);
	EXPECT_EQ(Form["grant_type"], "authorization_code");
	EXPECT_EQ(Form["code"], "called-code");
	EXPECT_EQ(Form["redirect_uri"], GetOpened("redirect_uri"));
	EXPECT_EQ(Form["client_id"], "plugin");
	EXPECT_EQ(Form["state"], GetOpened("state"));
	EXPECT_EQ(Form["device_id"], GetOpened("device_id"));
	ASSERT_EQ(Form["code_verifier"].size(), 43u);
	const std::string& Verifier = Form["code_verifier"];
	const FString Challenge = FVexelCrypto::Base64UrlEncode(
		FVexelCrypto::Sha256(TConstArrayView<uint8>(reinterpret_cast<const uint8*>(Verifier.data()), int32(Verifier.size()))));
	EXPECT_EQ(GetOpened("code_challenge"), TCHAR_TO_UTF8(*Challenge));
	EXPECT_EQ(GetStored(TEXT("rt")), RefreshToken);
	EXPECT_EQ(GetStored(TEXT("cid")), Form["device_id"]);

	EXPECT_EQ(Log.Count("OAuth polling cancelled as auth code received via HTTP server."), 1);
	EXPECT_EQ(Log.Count("OAuth token exchange successful, processing tokens"), 1);
	const size_t NumPolls = CountRequests("/oauth/poll");
	AdvanceTime(6.0f);
	EXPECT_EQ(CountRequests("/oauth/poll"), NumPolls);
}

TEST_F(Login, PollingBringsTheCodeWhereThePortIsTaken)
{
	FVexelHttpServer Other(0);
	ASSERT_TRUE(Other.Start().HasValue());
	SetCallbackPort(Other.GetPort());
	const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
	EXPECT_TRUE(Log.Contains("Failed to add OAuth callback route to local HTTP server. Manual login fallback."));
	EXPECT_TRUE(Log.Contains("while starting local OAuth HTTP server [FVexelError_Auth_HttpServer")) << Log.ToText();
	EXPECT_EQ(GetOpened("redirect_uri"), "urn:vexel:oauth:noredirect");
	ASSERT_TRUE(WaitForPolls(1));
	SetPoll(FScriptedAnswer::Json(R"({"status":"APPROVED"})"));
	AdvanceTime(4.9f);
	EXPECT_EQ(CountRequests("/oauth/poll"), 1u) << "five seconds lie between two polls";
	AdvanceTime(0.2f);
	EXPECT_EQ(WaitForEnd(Started), "");

	const std::vector<FScriptedRequest> Polls = FindRequests("/oauth/poll");
	ASSERT_EQ(Polls.size(), 3u);
	TSharedPtr<FJsonObject> Body;
	ASSERT_TRUE(FVexelJsonConversions::StringToJson(FString(UTF8_TO_TCHAR(Polls[2].Body.c_str())), Body));
	std::map<std::string, std::string> Form = ReadForm(FindRequests("/oauth/token")[0].Body);
	EXPECT_EQ(Body->GetStringField(TEXT("grant_type")), FString(TEXT("device_id")));
	EXPECT_EQ(Body->GetStringField(TEXT("state")), FString(UTF8_TO_TCHAR(GetOpened("state").c_str())));
	EXPECT_EQ(Body->GetStringField(TEXT("code_verifier")), FString(UTF8_TO_TCHAR(Form["code_verifier"].c_str())));
	EXPECT_TRUE(Body->HasTypedField<EJson::Boolean>(TEXT("return_code")));
	EXPECT_THAT(Polls[0].Body, Not(HasSubstr("code_verifier")));
	EXPECT_EQ(Form["redirect_uri"], "urn:vexel:oauth:noredirect");
	EXPECT_EQ(Form["code"], "polled-code");
	EXPECT_FALSE(Log.Contains("OAuth polling cancelled as auth code"));
}

TEST_F(Login, WhatIsNotThisLoginsCallbackChangesNothing)
{
	const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
	const std::string State = GetOpened("state");
	struct FCase
	{
		std::string Target;
		std::string Host;
		std::string Answer;
	};
	const FCase Cases[] = {
		{"/auth-callback", "localhost", "HTTP/1.1 400"},
		{"/auth-callback?code=c&state=" + State, "localhost", "HTTP/1.1 400"},
		{"/auth-callback?auth_request_id=r&code=c&state=AAAAAAAAAAAAAAAAAAAAAA", "localhost", "HTTP/1.1 200"},
		{"/auth-callback?auth_request_id=r&code=c&state=" + State.substr(0, 21), "localhost", "HTTP/1.1 200"},
		{"/auth-callback?auth_request_id=r&code=c", "localhost", "HTTP/1.1 200"},
		{"/auth-callback?auth_request_id=r&code=c&state=", "localhost", "HTTP/1.1 200"},
		{"/auth-callback?auth_request_id=r&error=access_denied&state=AAAAAAAAAAAAAAAAAAAAAA", "localhost", "HTTP/1.1 200"},
		{"/auth-callback?auth_request_id=r&error=access_denied&state=" + State, "localhost", "HTTP/1.1 302"},
		{"/other?auth_request_id=r&code=c&state=" + State, "localhost", "HTTP/1.1 404"},
		{"/auth-callback?auth_request_id=r&code=c&state=" + State, "evil.example", "HTTP/1.1 400"},
		{"/auth-callback?auth_request_id=r&code=c&state=" + State, "localhost.evil.example:4000", "HTTP/1.1 400"},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_THAT(Callback(Case.Target, Case.Host), StartsWith(Case.Answer)) << Case.Target;
		EXPECT_FALSE(Started->IsComplete()) << Case.Target;
	}
	EXPECT_THAT(Callback("/auth-callback"), HasSubstr("\r\n\r\nBad Request"));
	Callback(MakeCallback());
	EXPECT_EQ(WaitForEnd(Started), "");
	EXPECT_EQ(CountRequests("/oauth/token"), 1u);
}

TEST_F(Login, TheBrowserGoesNowhereButToTheServicesPage)
{
	const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
	const std::string Hostile = "%2F%2Fevil.example%2F%0D%0ASet-Cookie%3A%20a%3Db%26x%3D%23";
	const std::string Answer = Callback("/auth-callback?auth_request_id=" + Hostile + "&error=1&state=" + GetOpened("state"));
	EXPECT_THAT(Answer, HasSubstr("Location: " + GetUrl() + "/auth/local?auth_request_id=" + Hostile + "\r\n"));
	EXPECT_THAT(Answer, Not(HasSubstr("Set-Cookie:")));
}

TEST_F(Login, ACallbackAfterThePolledCodeStartsNoSecondExchange)
{
	SetPoll(FScriptedAnswer::Json(R"({"status":"approved"})"));
	const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
	ASSERT_EQ(WaitForEnd(Started), "");
	FVexelHttpServerRequest Late;
	Late.QueryParams = {{TEXT("auth_request_id"), TEXT("r")}, {TEXT("code"), TEXT("c")}};
	Late.QueryParams.Add(TEXT("state"), UTF8_TO_TCHAR(GetOpened("state").c_str()));
	const FVexelHttpServerResponse Answer = Started->HandleCallback(Late);
	EXPECT_EQ(Answer.Status, 200);
	EXPECT_EQ(Answer.Text, FString(TEXT("OK")));
	Pump();
	EXPECT_EQ(CountRequests("/oauth/token"), 1u);
	EXPECT_TRUE(FVexelAuth::IsOnline());
}

TEST_F(Login, SecretsAreForgottenWithTheLoginAndDifferFromLoginToLogin)
{
	const TSharedRef<FVexelAuthLoginState> First = OpenLogin();
	const FString FirstState = First->GetState().Get();
	EXPECT_EQ(First->GetCodeVerifier().Get().Len(), 43);
	const TSharedRef<FVexelAuthLoginState> Second = OpenLogin();
	EXPECT_TRUE(First->GetState().IsEmpty());
	EXPECT_TRUE(First->GetCodeVerifier().IsEmpty());
	EXPECT_NE(Second->GetState().Get(), FirstState);
	EXPECT_NE(Second->GetCodeChallenge(), First->GetCodeChallenge());
	Callback(MakeCallback());
	ASSERT_EQ(WaitForEnd(Second), "");
	EXPECT_TRUE(Second->GetState().IsEmpty());
	EXPECT_TRUE(Second->GetCodeVerifier().IsEmpty());
}

TEST_F(Login, PollAnswersThatEndTheLoginSayWhy)
{
	const std::string Context = "during OAuth login process [FVexelError_Auth ";
	struct FCase
	{
		FScriptedAnswer Status;
		FScriptedAnswer Code;
		std::string Part;
	};
	const FScriptedAnswer Approved = FScriptedAnswer::Json(R"({"status":"approved"})");
	const FCase Cases[] = {
		{FScriptedAnswer().Text("<html>"), Approved, "Polling error: Malformed OAuth polling response: <html>"},
		{FScriptedAnswer::Json("[1]"), Approved, "Malformed OAuth polling response: [1]"},
		{FScriptedAnswer::Json(R"({"status":{}})"), Approved, "No status field in OAuth polling response: {\"status\":{}}"},
		{FScriptedAnswer::Json(R"({"status":"Error"})"), Approved, "Polling error: "},
		{FScriptedAnswer(400), Approved, "HTTP status 400"},
		{Approved, FScriptedAnswer().Text("no"), "Malformed OAuth code response: no"},
		{Approved, FScriptedAnswer::Json("{}"), "No code field in OAuth code response: {}"},
		{Approved, FScriptedAnswer(400), "HTTP status 400"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Part);
		Log.Clear();
		SetPoll(Case.Status, Case.Code);
		EXPECT_THAT(WaitForEnd(OpenLogin()), HasSubstr(Case.Part));
		EXPECT_EQ(FVexelAuth::GetState(), EState::Offline);
		EXPECT_TRUE(PumpUntil([&]
			{ return Log.Contains("during OAuth login process"); }))
			<< Log.ToText();
		EXPECT_EQ(CountRequests("/oauth/token"), 0u);
	}
}

TEST_F(Login, APollThatFailsForAMomentOrSaysSomethingNewIsRepeated)
{
	const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
	ASSERT_TRUE(WaitForPolls(1));
	const FScriptedAnswer Passing[] = {FScriptedAnswer(503), FScriptedAnswer().Chunk("{").Close(),
		FScriptedAnswer::Json(R"({"status":"thinking"})"),
		FScriptedAnswer(500), FScriptedAnswer(502)};
	size_t NumPolls = CountRequests("/oauth/poll");
	for (const FScriptedAnswer& Answer : Passing)
	{
		SetPoll(Answer);
		// The answer before reaches the game thread's ticker a moment after it was sent.
		ASSERT_TRUE(PumpUntil([&]
			{
				AdvanceTime(1.0f);
				return CountRequests("/oauth/poll") > NumPolls; }));
		NumPolls = CountRequests("/oauth/poll");
		EXPECT_FALSE(Started->IsComplete());
	}
	SetPoll(FScriptedAnswer(500));
	ASSERT_TRUE(PumpUntil([&]
		{
			AdvanceTime(1.0f);
			return Started->IsComplete(); }));
	EXPECT_THAT(WaitForEnd(Started), HasSubstr("HTTP status 500"));
}

TEST_F(Login, ExchangesThatFailSayWhyAndLeaveNobodyLoggedIn)
{
	struct FCase
	{
		FScriptedAnswer Answer;
		std::string Part;
	};
	const FCase Cases[] = {
		{FScriptedAnswer().Text("no json"), "Token request error: Malformed token exchange response"},
		{FScriptedAnswer::Json(R"({"access_token":"a","refresh_token":"r"})"), "Incomplete token data received"},
		{FScriptedAnswer::Json(R"({"access_token":"a","expires_in":1})"), "Incomplete token data received"},
		{FScriptedAnswer::Json(R"({"refresh_token":"r","expires_in":1})"), "Incomplete token data received"},
		{FScriptedAnswer::Json(R"({"access_token":"","refresh_token":"r","expires_in":1})"), "Incomplete token data received"},
		{FScriptedAnswer::Json(R"({"access_token":"a\r\nHost: b","refresh_token":"r","expires_in":1})"), "Incomplete token data received"},
		{FScriptedAnswer::Json(R"({"access_token":"a.b.c","refresh_token":"r","expires_in":1})"),
			"Token processing error: Failed to extract user ID from access token"},
		{FScriptedAnswer(400), "HTTP status 400"},
	};
	for (const FCase& Case : Cases)
	{
		SetAnswer("/oauth/token", Case.Answer);
		const TSharedRef<FVexelAuthLoginState> Started = OpenLogin();
		Callback(MakeCallback());
		EXPECT_THAT(WaitForEnd(Started), HasSubstr(Case.Part));
		EXPECT_EQ(FVexelAuth::GetState(), EState::Offline);
		EXPECT_EQ(GetStored(TEXT("rt")), "");
	}
	SetAnswer("/oauth/token", MakeTokens(RefreshToken));
	LogIn();
}

TEST_F(Login, ASecondLoginGivesWayToALoginAndReplacesOneThatWaits)
{
	const TSharedRef<FVexelAuthLoginState> First = OpenLogin();
	const std::string FirstCallback = MakeCallback("first-code");
	const TSharedRef<FVexelAuthLoginState> Second = OpenLogin();
	EXPECT_EQ(Log.Count("Cancelling previous auth request in favor of new one."), 1);
	ASSERT_TRUE(First->GetResult().Value().HasError());
	EXPECT_TRUE(First->GetResult().Value().GetError().IsA<FVexelError_Auth_PollCancel>());
	EXPECT_EQ(First->GetResult().Value().GetError().GetMessage(), FString(TEXT("Login process was cancelled externally")));
	EXPECT_FALSE(Log.Contains("OAuth login cancelled by user.")) << "nobody cancelled it";
	EXPECT_THAT(Callback(FirstCallback), StartsWith("HTTP/1.1 200")) << "the first one's state is no longer any";
	EXPECT_EQ(FVexelAuth::GetState(), EState::LoggingIn);
	Callback(MakeCallback());
	ASSERT_EQ(WaitForEnd(Second), "");

	const TVexelExpected<TSharedRef<FVexelAuthLoginState>> Third = FVexelAuth::StartLogin();
	ASSERT_TRUE(Third.HasError());
	EXPECT_TRUE(Third.GetError().IsA<FVexelError_Auth_AlreadyLoggedIn>());
	EXPECT_EQ(Third.GetError().GetTitle(), FString(TEXT("Already logged in")));
	EXPECT_TRUE(Log.Contains("Attempted to start login while not offline."));
	EXPECT_TRUE(FVexelAuth::IsOnline());
}

TEST_F(Login, CancelEndsALoginOnceAndChangesNothingAfterwards)
{
	const TSharedRef<FVexelAuthLoginState> Cancelled = OpenLogin();
	Cancelled->Cancel();
	Cancelled->Cancel();
	EXPECT_EQ(FVexelAuth::GetState(), EState::Offline);
	EXPECT_EQ(Log.Count("OAuth login cancelled by user."), 1);
	EXPECT_FALSE(Log.Contains("during OAuth login process")) << "what the user wants is no error to report";

	const TSharedRef<FVexelAuthLoginState> Done = LogIn();
	Done->Cancel();
	EXPECT_TRUE(FVexelAuth::IsOnline());
	EXPECT_TRUE(Done->GetResult().Value().HasValue());
	EXPECT_EQ(GetStored(TEXT("rt")), RefreshToken);
}

TEST_F(Login, WithoutAClientIdOrABrowserItFailsByName)
{
	FVexelAuth::SetOpenAddress([](const FString&, FVexelAuth::FLaunchBrowser)
		{ return FString(TEXT("no screen")); });
	const TVexelExpected<TSharedRef<FVexelAuthLoginState>> NoBrowser = FVexelAuth::StartLogin();
	ASSERT_TRUE(NoBrowser.HasValue());
	EXPECT_THAT(WaitForEnd(NoBrowser.GetValue()), HasSubstr("Browser launch error: Failed to launch browser: no screen"));

	SetAnswer("/api/auth/plugin-client-id", FScriptedAnswer::Json(R"({"clientId":""})"));
	RestartModule();
	const TVexelExpected<TSharedRef<FVexelAuthLoginState>> NoClient = FVexelAuth::StartLogin();
	ASSERT_TRUE(NoClient.HasValue());
	const std::string Failure = WaitForEnd(NoClient.GetValue());
	EXPECT_THAT(Failure, HasSubstr("Browser launch error: Cannot start login without valid client ID"));
	EXPECT_THAT(Failure, HasSubstr("Client ID retrieval error: Response does not contain client_id field or it is empty"));
	EXPECT_EQ(CountRequests("/oauth/poll"), 0u);
}

TEST_F(Login, ALogoutForgetsAtOnceAndRevokes)
{
	FVexelAuth::Logout();
	EXPECT_TRUE(Log.Contains("Attempted to logout while not logged in."));
	LogIn();
	FScriptedGate Gate;
	Server.AnswerWith("/oauth/revoke", [&](const FScriptedRequest&)
		{ return FScriptedAnswer(500).WaitFor(Gate); });
	FVexelAuth::Logout();
	EXPECT_EQ(FVexelAuth::GetState(), EState::Offline);
	EXPECT_EQ(GetStored(TEXT("rt")), "");
	FVexelAuth::WithAccessTokenAndUser([](const FString& Token, const FString& UserId)
		{ EXPECT_TRUE(Token.IsEmpty() && UserId.IsEmpty()); });
	Gate.Open();
	ASSERT_TRUE(PumpUntil([]
		{ return FVexelAuth::GetRevocation().IsComplete(); }));
	EXPECT_TRUE(Log.Contains("while revoking tokens during logout")) << Log.ToText();
	std::map<std::string, std::string> Form = ReadForm(FindRequests("/oauth/revoke")[0].Body);
	EXPECT_EQ(Form["token"], RefreshToken);
	EXPECT_EQ(Form["token_type_hint"], "refresh_token");
	EXPECT_EQ(Form["client_id"], "plugin");
	LogIn();
}

TEST_F(Login, TokensThatArriveAfterTheLogoutAreNobodysAndRevoked)
{
	LogIn();
	FScriptedGate Gate;
	Server.AnswerWith("/oauth/token", [&](const FScriptedRequest&)
		{ return MakeTokens("a-late-refresh-token").WaitFor(Gate); });
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	EXPECT_EQ(FVexelAuth::GetState(), EState::Refreshing);
	ASSERT_TRUE(WaitForRequests("/oauth/token", 2));
	FVexelAuth::Logout();
	Gate.Open();
	ASSERT_TRUE(PumpUntil([&]
		{ return Refresh.IsComplete(); }));
	EXPECT_TRUE(Refresh.Value().HasError());
	EXPECT_EQ(FVexelAuth::GetState(), EState::Offline);
	EXPECT_EQ(GetStored(TEXT("rt")), "");
	ASSERT_TRUE(WaitForRequests("/oauth/revoke", 2));
	std::string Revoked;
	for (const FScriptedRequest& Request : FindRequests("/oauth/revoke"))
	{
		Revoked += Request.Body;
	}
	EXPECT_THAT(Revoked, HasSubstr("a-late-refresh-token"));
}

TEST_F(Login, TheMonitoringThreadRefreshesBeforeTheTokenExpires)
{
	SetAnswer("/oauth/token", MakeTokens(RefreshToken, 1.0));
	LogIn();
	SetAnswer("/oauth/token", MakeTokens("the-next-refresh-token"));
	const double Begin = FPlatformTime::Seconds();
	ASSERT_TRUE(WaitForRequests("/oauth/token", 2));
	EXPECT_LT(FPlatformTime::Seconds() - Begin, 1.0) << "a little before it expires";
	std::map<std::string, std::string> Form = ReadForm(FindRequests("/oauth/token")[1].Body);
	EXPECT_EQ(Form["grant_type"], "refresh_token");
	EXPECT_EQ(Form["refresh_token"], RefreshToken);
	EXPECT_EQ(Form["client_id"], "plugin");
	ASSERT_TRUE(PumpUntil([]
		{ return GetStored(TEXT("rt")) == "the-next-refresh-token"; }));
	EXPECT_TRUE(FVexelAuth::IsOnline());
	for (const char* const Line : {"Auth monitoring thread started: ", "Auth monitoring thread sleeping for 0.",
			 "Auth monitoring thread refreshing access token",
			 "OAuth token refresh successful"})
	{
		EXPECT_TRUE(Log.Contains(Line)) << Line;
	}
	FVexelClient::Get().ShutdownModule();
	EXPECT_TRUE(Log.Contains("Auth monitoring thread exiting: "));
	FVexelClient::Get().StartupModule();
}

TEST_F(Login, ARefreshThatFailsForAMomentIsTriedAgainLater)
{
	LogIn();
	SetAnswer("/oauth/token", FScriptedAnswer(429));
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	ASSERT_TRUE(PumpUntil([&]
		{ return Refresh.IsComplete(); }));
	EXPECT_TRUE(FVexelAuth::IsOnline()) << "a busy service has not refused the token";
	EXPECT_EQ(GetStored(TEXT("rt")), RefreshToken);
	const TOptional<FDateTime> Next = FVexelAuth::GetRefreshTime();
	ASSERT_TRUE(Next.IsSet());
	const double Seconds = (*Next - FDateTime::UtcNow()).GetTotalSeconds();
	EXPECT_GT(Seconds, 3.0);
	EXPECT_LT(Seconds, 6.0);
}

TEST_F(Login, ARefreshTakesUpTheTokenThatAnotherProcessStored)
{
	LogIn();
	ASSERT_TRUE(FVexelSecureStorage::StoreValueString(TEXT("rt"), TEXT("stored-by-another-process")).HasValue());
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	ASSERT_TRUE(PumpUntil([&]
		{ return Refresh.IsComplete(); }));
	EXPECT_EQ(ReadForm(FindRequests("/oauth/token")[1].Body)["refresh_token"], "stored-by-another-process");
}

TEST_F(Login, ARefreshWaitsForTheTurnOfAnotherProcessAndTakesItsToken)
{
	LogIn();
	TOptional<FVexelFileLock> Turn = FVexelSecureStorage::TryTakeTurn().GetValue();
	ASSERT_TRUE(Turn.IsSet());
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	AdvanceTime(1.0f);
	EXPECT_EQ(CountRequests("/oauth/token"), 1u) << "the login's own";
	ASSERT_TRUE(FVexelSecureStorage::StoreValueString(TEXT("rt"), TEXT("stored-in-the-other-turn")).HasValue());
	Turn.Reset();
	ASSERT_TRUE(PumpUntil([&]
		{ return Refresh.IsComplete(); }));
	EXPECT_TRUE(Refresh.Value().HasValue());
	EXPECT_EQ(ReadForm(FindRequests("/oauth/token")[1].Body)["refresh_token"], "stored-in-the-other-turn");
	EXPECT_TRUE(FVexelSecureStorage::TryTakeTurn().GetValue().IsSet()) << "the turn ends with the refresh";
}

TEST_F(Login, ATurnIsHeldUntilTheNextTokenIsStoredOrRefused)
{
	LogIn();
	for (const int32 Status : {200, 500})
	{
		FScriptedGate Gate;
		Server.AnswerWith("/oauth/token", [&](const FScriptedRequest&)
			{ return (Status == 200 ? MakeTokens("the-next-refresh-token") : FScriptedAnswer(Status)).WaitFor(Gate); });
		const size_t NumBefore = CountRequests("/oauth/token");
		const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
		ASSERT_TRUE(WaitForRequests("/oauth/token", NumBefore + 1));
		EXPECT_FALSE(FVexelSecureStorage::TryTakeTurn().GetValue().IsSet());
		Gate.Open();
		ASSERT_TRUE(PumpUntil([&]
			{ return Refresh.IsComplete(); }));
		EXPECT_TRUE(FVexelSecureStorage::TryTakeTurn().GetValue().IsSet());
	}
}

TEST_F(Login, ATurnThatNeverComesFailsTheRefreshAndKeepsTheLogin)
{
	LogIn();
	const TOptional<FVexelFileLock> Turn = FVexelSecureStorage::TryTakeTurn().GetValue();
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	AdvanceTime(31.0f);
	ASSERT_TRUE(Refresh.IsComplete());
	EXPECT_THAT(std::string(TCHAR_TO_UTF8(*Refresh.Value().GetError().ToString())), HasSubstr("Another process is still refreshing the login"));
	EXPECT_TRUE(FVexelAuth::IsOnline()) << "it is tried again later";
	EXPECT_EQ(GetStored(TEXT("rt")), RefreshToken);
	EXPECT_EQ(CountRequests("/oauth/token"), 1u);
}

TEST_F(Login, TheEndOfALoginEndsItsWaitForATurnAndSendsNothing)
{
	for (const bool bTurnComes : {false, true})
	{
		LogIn();
		const size_t NumBefore = CountRequests("/oauth/token");
		TOptional<FVexelFileLock> Turn = FVexelSecureStorage::TryTakeTurn().GetValue();
		const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
		FVexelAuth::Leave();
		// The store is now the one of another service, whose token this one must not see.
		ASSERT_TRUE(FVexelSecureStorage::StoreValueString(TEXT("rt"), TEXT("of-another-service")).HasValue());
		if (bTurnComes)
		{
			Turn.Reset();
		}
		AdvanceTime(0.2f);
		ASSERT_TRUE(PumpUntil([&]
			{ return Refresh.IsComplete(); }));
		EXPECT_TRUE(Refresh.Value().HasError());
		EXPECT_EQ(CountRequests("/oauth/token"), NumBefore);
	}
}

TEST_F(Login, RequestsWaitForARefreshThatIsUnderWay)
{
	LogIn();
	FScriptedGate Gate;
	Server.AnswerWith("/oauth/token", [&](const FScriptedRequest&)
		{
			const std::string Newer = R"({"access_token":"e30.eyJzdWIiOiJ1c2VyLTEifQ.newer","refresh_token":"r","expires_in":9})";
			return FScriptedAnswer::Json(Newer).WaitFor(Gate); });
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	const TVexelTaskResult<TSharedRef<FVexelHttpResponse>> Request =
		FVexelClient::Get().GetApiClient()->Request(EVexelHttpVerb::Get, TEXT("/api/waiting")).WithAuth().SendAndAwait();
	SetAnswer("/api/waiting", FScriptedAnswer::Json("{}"));
	EXPECT_FALSE(Request.IsComplete());
	Gate.Open();
	ASSERT_TRUE(PumpUntil([&]
		{ return Request.IsComplete(); }));
	EXPECT_TRUE(Request.Value().HasValue());
	EXPECT_EQ(FindRequests("/api/waiting")[0].GetHeader("Authorization"), "Bearer e30.eyJzdWIiOiJ1c2VyLTEifQ.newer");
}

TEST_F(Login, TheEndWaitsForTheTokenThatFollowsTheOneItHasSent)
{
	LogIn();
	FScriptedGate Gate;
	Server.AnswerWith("/oauth/token", [&](const FScriptedRequest&)
		{ return MakeTokens("the-next-refresh-token").WaitFor(Gate); });
	(void)FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	ASSERT_TRUE(WaitForRequests("/oauth/token", 2));
	std::thread Service([&]
		{ Gate.Open(); });
	FVexelAuth::Shutdown();
	Service.join();
	EXPECT_EQ(GetStored(TEXT("rt")), "the-next-refresh-token") << "the stored one was used up";
}

TEST_F(Login, TheEndWaitsForNoServiceThatIsSilent)
{
	LogIn();
	SetAnswer("/oauth/token", FScriptedAnswer().Stall());
	(void)FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	ASSERT_TRUE(WaitForRequests("/oauth/token", 2));
	const double Begin = FPlatformTime::Seconds();
	FVexelAuth::Shutdown();
	EXPECT_LT(FPlatformTime::Seconds() - Begin, 5.0);
	EXPECT_EQ(GetStored(TEXT("rt")), RefreshToken);
}

TEST_F(Login, TheNextStartLogsInFromTheStoreAndARefusedTokenIsDeleted)
{
	LogIn();
	SetAnswer("/oauth/token", MakeTokens("second"));
	RestartModule();
	ASSERT_TRUE(WaitForState(EState::Online));
	EXPECT_EQ(GetStored(TEXT("rt")), "second");
	SetAnswer("/oauth/token", FScriptedAnswer(400));
	RestartModule();
	ASSERT_TRUE(WaitForState(EState::Offline));
	EXPECT_EQ(GetStored(TEXT("rt")), "");
	EXPECT_TRUE(PumpUntil([this]
		{ return Log.Contains("while performing auto-login"); }));
	Log.Clear();
	RestartModule();
	EXPECT_TRUE(Log.Contains("No valid stored refresh token found for auto-login."));
	EXPECT_FALSE(Log.Contains("Authentication error"));
}

TEST_F(Login, TheIdsOfThisMachineAreMadeOnceAndSent)
{
	(void)FVexelSecureStorage::DeleteValue(TEXT("vid"));
	(void)FVexelSecureStorage::DeleteValue(TEXT("cid"));
	LogIn();
	ASSERT_TRUE(WaitForRequests("/api/user", 1));
	const std::string DeviceId = GetOpened("device_id");
	FVexelAuth::Logout();
	LogIn();
	ASSERT_TRUE(WaitForRequests("/api/user", 2));
	EXPECT_EQ(GetOpened("device_id"), DeviceId);
	EXPECT_EQ(DeviceId.size(), 36u);
	const std::string UserGuid = GetStored(TEXT("vid"));
	EXPECT_EQ(UserGuid.size(), 36u);
	for (const FScriptedRequest& Request : FindRequests("/api/user"))
	{
		EXPECT_EQ(Request.GetHeader("vexel-id"), UserGuid);
	}
	EXPECT_EQ(Log.Count("No Vexel ID found in secure storage, generating a new one"), 1);
}

TEST_F(Login, AStoreThatTakesNothingEndsTheLoginWithTheReason)
{
	FVexelSecureStorage::SetDirectory(TEXT("/proc/nowhere"));
	const TVexelExpected<TSharedRef<FVexelAuthLoginState>> Started = FVexelAuth::StartLogin();
	ASSERT_TRUE(Started.HasError());
	EXPECT_THAT(std::string(TCHAR_TO_UTF8(*Started.GetError().ToString())), HasSubstr("while storing new auth device id"));
	EXPECT_EQ(FVexelAuth::GetState(), EState::Offline);
}

TEST_F(Login, NoSecretReachesTheLog)
{
	SetAnswer("/oauth/token", MakeTokens("refresh-secret"));
	LogIn();
	std::map<std::string, std::string> Form = ReadForm(FindRequests("/oauth/token")[0].Body);
	SetAnswer("/oauth/token", FScriptedAnswer(400).Text("you sent refresh-secret"));
	const TVexelTaskResult<void> Refresh = FVexelAuth::RefreshRefusedToken(UTF8_TO_TCHAR(AccessToken));
	ASSERT_TRUE(PumpUntil([&]
		{ return Refresh.IsComplete() && FVexelAuth::GetState() == EState::Offline; }));
	const std::string Text = Log.ToText();
	EXPECT_THAT(Text, HasSubstr("Launching browser for OAuth login at URL: " + GetUrl() + "/oauth/authorize?response_type=code&"));
	for (const std::string& Secret : {std::string(AccessToken), std::string("refresh-secret"), Form["code_verifier"], Form["state"],
			 Form["device_id"], Form["code"]})
	{
		EXPECT_THAT(Text, Not(HasSubstr(Secret)));
	}
}

TEST_F(Login, NoSecretThatTheServiceSendsBackReachesTheLogOrAReport)
{
	FConfigValueBase* const Dsn = FVexelInternalConfig::Find(TEXT("SentryDsn"));
	Dsn->SetOverride(FString::Printf(TEXT("http://public@127.0.0.1:%d/1"), Server.GetPort()));
	SetAnswer("/api/1/envelope/", FScriptedAnswer::Json("{}"));
	RestartModule();
	std::set<std::string> Secrets;
	for (const bool bApproved : {false, true})
	{
		Server.AnswerWith("/oauth/poll", [&](const FScriptedRequest& Request)
			{
				const bool bStatus = Request.Body.find("return_code") == std::string::npos;
				return bApproved && bStatus ? FScriptedAnswer::Json(R"({"status":"approved"})") : FScriptedAnswer().Text("you sent " + Request.Body); });
		EXPECT_THAT(WaitForEnd(OpenLogin()), HasSubstr("you sent "));
		Secrets.insert({GetOpened("state"), GetOpened("device_id")});
	}
	TSharedPtr<FJsonObject> CodePoll;
	ASSERT_TRUE(FVexelJsonConversions::StringToJson(UTF8_TO_TCHAR(FindRequests("/oauth/poll").back().Body.c_str()), CodePoll));
	Secrets.insert(TCHAR_TO_UTF8(*CodePoll->GetStringField(TEXT("code_verifier"))));
	EXPECT_EQ(Secrets.size(), 4u) << "two states, a verifier and this machine's id";
	ASSERT_TRUE(WaitForRequests("/api/1/envelope/", 1));
	Dsn->ClearOverride();
	RestartModule();
	std::string Told = Log.ToText();
	for (const FScriptedRequest& Report : FindRequests("/api/1/envelope/"))
	{
		EXPECT_THAT(Report.Body, HasSubstr("you sent "));
		Told += Report.Body;
	}
	for (const std::string& Secret : Secrets)
	{
		EXPECT_THAT(Told, Not(HasSubstr(Secret)));
	}
}
