#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HttpFixture.h"
#include "Sentry/SentryDsn.h"
#include "Sentry/SentryLimiter.h"
#include "Sentry/SentrySpool.h"
#include "VexelInternalConfig.h"
#include "VexelJson.h"
#include "VexelLog.h"
#include "VexelSecrets.h"
#include "VexelSecureStorage.h"
#include "VexelSentry.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
namespace fs = std::filesystem;

constexpr const char* EnvelopePath = "/prefix/api/42/envelope/";

/** A service for reports, and a directory for those that wait. */
class FSentryTest : public FHttpTest
{
protected:
	FSentryTest()
	{
		std::string Pattern = (fs::temp_directory_path() / "vexel-sentry-XXXXXX").string();
		Root = mkdtemp(Pattern.data());
		SetAnswer(FScriptedAnswer::Json("{}"));
	}
	virtual ~FSentryTest() override
	{
		FVexelSentry::Stop();
		FVexelInternalConfig::Find(TEXT("SentryDsn"))->SetOverride(FString());
		FVexelSecureStorage::SetDirectory(FString());
		fs::remove_all(Root);
	}

	void SetAnswer(const FScriptedAnswer& Answer)
	{
		Server.AnswerWith(EnvelopePath, [Answer](const FScriptedRequest&)
			{ return Answer; });
	}

	void Start()
	{
		const FString Dsn = FString::Printf(TEXT("http://public1@127.0.0.1:%d/prefix/42"), Server.GetPort());
		FVexelInternalConfig::Find(TEXT("SentryDsn"))->SetOverride(Dsn);
		FVexelSentry::Start(UTF8_TO_TCHAR((Root / "spool").c_str()));
	}

	size_t CountWaiting() const
	{
		std::error_code Ignored;
		return fs::exists(Root / "spool") ? size_t(std::distance(fs::directory_iterator(Root / "spool", Ignored), fs::directory_iterator())) : 0;
	}

	bool WaitUntilNoneWaits() const
	{
		const double Deadline = FPlatformTime::Seconds() + 10.0;
		while (CountWaiting() > 0 && FPlatformTime::Seconds() < Deadline)
		{
			std::this_thread::yield();
		}
		return CountWaiting() == 0;
	}

	static TSharedPtr<FJsonObject> Parse(const std::string& Text)
	{
		TSharedPtr<FJsonObject> Object;
		FVexelJsonConversions::StringToJson(UTF8_TO_TCHAR(Text.c_str()), Object);
		return Object;
	}

	/** The event of an envelope, whose lines and lengths are checked on the way. */
	static TSharedPtr<FJsonObject> OpenEnvelope(const std::string& Envelope)
	{
		std::istringstream Lines(Envelope);
		std::string Header;
		std::string Item;
		std::string Payload;
		std::getline(Lines, Header);
		std::getline(Lines, Item);
		std::getline(Lines, Payload);
		const TSharedPtr<FJsonObject> Event = Parse(Payload);
		if (!Parse(Header) || !Parse(Item) || !Event)
		{
			return nullptr;
		}
		EXPECT_EQ(ToUtf8(Parse(Item)->GetStringField(TEXT("type"))), "event");
		EXPECT_EQ(size_t(Parse(Item)->GetNumberField(TEXT("length"))), Payload.size());
		EXPECT_EQ(ToUtf8(Parse(Header)->GetStringField(TEXT("event_id"))), ToUtf8(Event->GetStringField(TEXT("event_id"))));
		return Event;
	}

	FLogCapture Log;
	fs::path Root;
};

void LogLines(const TCHAR* Words, int32 Num)
{
	for (int32 Index = 0; Index < Num; ++Index)
	{
		VEXEL_LOG(Log, "%s %d", Words, Index);
	}
}

FVexelError MakeError(const FString& Message)
{
	return FVexelError_Embed(VEXEL_HERE, Message);
}
}

TEST_F(FSentryTest, AReportHoldsTheErrorItsCausesItsScopesAndItsUser)
{
	Start();
	FVexelSentry::User({TEXT("user-7")});
	FVexelSentry::Log(ELogVerbosity::Warning, TEXT("the line before"));
	{
		const TSharedRef<FJsonObject> Data = MakeShared<FJsonObject>();
		Data->SetStringField(TEXT("tool_name"), TEXT("compile"));
		FVexelErrorContextScope Scope(TEXT("tool_execution"), Data);
		const FVexelError Cause = VEXEL_ERROR_TITLED(FVexelError_Http, "Request failed", "no network");
		FVexelError Error = VEXEL_ERROR_CAUSED(FVexelError_EmbedLoad, Cause, "T\u00FCr");
		Error.AppendContext(TEXT("while loading node type cache"));
		FVexelSentry::CaptureError(MoveTemp(Error), VEXEL_HERE);
	}
	ASSERT_TRUE(Server.WaitForRequests(1));
	const FScriptedRequest Request = Server.GetRequests().at(0);
	EXPECT_EQ(Request.Method, "POST");
	EXPECT_EQ(Request.GetHeader("Content-Type"), "application/x-sentry-envelope");
	EXPECT_THAT(Request.GetHeader("X-Sentry-Auth").value_or(""), HasSubstr("sentry_version=7, sentry_key=public1, sentry_client=vexel/"));
	const TSharedPtr<FJsonObject> Event = OpenEnvelope(Request.Body);
	ASSERT_TRUE(Event.IsValid()) << Request.Body;
	EXPECT_EQ(ToUtf8(Event->GetStringField(TEXT("level"))), "error");
	EXPECT_THAT(ToUtf8(Event->GetStringField(TEXT("release"))), testing::MatchesRegex("vexel@[0-9]+\\.[0-9]+\\.[0-9]+"));
	EXPECT_THAT(ToUtf8(Event->GetStringField(TEXT("transaction"))), testing::StartsWith("SentryTests:"));
	EXPECT_EQ(ToUtf8(Event->GetObjectField(TEXT("user"))->GetStringField(TEXT("id"))), "user-7");
	const TArray<TSharedPtr<FJsonValue>> Exceptions = Event->GetObjectField(TEXT("exception"))->GetArrayField(TEXT("values"));
	ASSERT_EQ(Exceptions.Num(), 2);
	EXPECT_EQ(ToUtf8(Exceptions[0]->AsObject()->GetStringField(TEXT("type"))), "FVexelError_Http") << "the cause stands first";
	EXPECT_EQ(ToUtf8(Exceptions[1]->AsObject()->GetStringField(TEXT("type"))), "FVexelError_EmbedLoad");
	EXPECT_EQ(ToUtf8(Exceptions[1]->AsObject()->GetStringField(TEXT("value"))), "Embed Load Error: Tür, while loading node type cache");
	const TSharedPtr<FJsonObject> Frame =
		Exceptions[1]->AsObject()->GetObjectField(TEXT("stacktrace"))->GetArrayField(TEXT("frames"))[0]->AsObject();
	EXPECT_EQ(ToUtf8(Frame->GetStringField(TEXT("filename"))), "SentryTests");
	EXPECT_GT(Frame->GetNumberField(TEXT("lineno")), 0.0);
	const TSharedPtr<FJsonObject> Scope = Event->GetObjectField(TEXT("contexts"))->GetObjectField(TEXT("tool_execution"));
	EXPECT_EQ(ToUtf8(Scope->GetStringField(TEXT("data"))), "{\"tool_name\":\"compile\"}");
	EXPECT_EQ(ToUtf8(Event->GetArrayField(TEXT("breadcrumbs"))[0]->AsObject()->GetStringField(TEXT("message"))), "the line before");
	EXPECT_TRUE(WaitUntilNoneWaits());
}

TEST_F(FSentryTest, TheLastLinesOfThePluginGoWithAReportAndNobodyElses)
{
	LogLines(TEXT("before the start"), 1);
	Start();
	FVexelSentry::Start(UTF8_TO_TCHAR((Root / "spool").c_str()));
	LogLines(TEXT("step"), 60);
	UE_LOG(LogTemp, Log, TEXT("somebody else's line"));
	FVexelSentry::PerfLog(TEXT("import"), 1.5);
	FVexelSentry::CaptureError(MakeError(TEXT("at last")), VEXEL_HERE);
	ASSERT_TRUE(Server.WaitForRequests(1));
	const TSharedPtr<FJsonObject> Event = OpenEnvelope(Server.GetRequests().at(0).Body);
	ASSERT_TRUE(Event.IsValid());
	std::vector<std::string> Lines;
	for (const TSharedPtr<FJsonValue>& Breadcrumb : Event->GetArrayField(TEXT("breadcrumbs")))
	{
		Lines.push_back(ToUtf8(Breadcrumb->AsObject()->GetStringField(TEXT("message"))));
	}
	ASSERT_EQ(Lines.size(), 50u) << "the newest fifty";
	EXPECT_THAT(Lines[0], testing::EndsWith("step 12"));
	EXPECT_THAT(Lines[47], testing::EndsWith("step 59"));
	EXPECT_EQ(Lines[48], "import took 1.500 s");
	EXPECT_THAT(Lines[49], HasSubstr("Embed Error: at last"));
	EXPECT_EQ(ToUtf8(Event->GetArrayField(TEXT("breadcrumbs"))[49]->AsObject()->GetStringField(TEXT("level"))), "error");
}

TEST_F(FSentryTest, WithoutAnAddressNothingLeavesAndErrorsAreLogged)
{
	FVexelInternalConfig::Find(TEXT("SentryDsn"))->SetOverride(FString());
	FVexelSentry::Start(UTF8_TO_TCHAR((Root / "spool").c_str()));
	FVexelSentry::CaptureError(MakeError(TEXT("one")), VEXEL_HERE);
	FVexelInternalConfig::Find(TEXT("SentryDsn"))->SetOverride(TEXT("https://host/without-key"));
	FVexelSentry::Start(UTF8_TO_TCHAR((Root / "spool").c_str()));
	FVexelSentry::CaptureErrorSoft(MakeError(TEXT("two")), VEXEL_HERE);
	EXPECT_TRUE(Log.Contains("Embed Error: one"));
	EXPECT_TRUE(Log.Contains("Embed Error: two"));
	EXPECT_TRUE(Log.Contains("The setting SentryDsn is no address of an error-reporting service"));
	EXPECT_EQ(CountWaiting(), 0u);
	EXPECT_TRUE(Server.GetRequests().empty());
}

TEST_F(FSentryTest, SecretsAreCutOutOfReportsAndLogs)
{
	FVexelSecureStorage::SetDirectory(UTF8_TO_TCHAR((Root / "secrets").c_str()));
	EXPECT_TRUE(FVexelSecureStorage::StoreValueString(TEXT("rt"), TEXT("refresh-hunter2")).HasValue());
	Start();
	FVexelSentry::Log(ELogVerbosity::Log, TEXT("asking with refresh-hunter2"));
	const TSharedRef<FJsonObject> Data = MakeShared<FJsonObject>();
	Data->SetStringField(TEXT("body"), TEXT("token=refresh-hunter2&x"));
	FVexelErrorContextScope Scope(TEXT("auth"), Data);
	FVexelSentry::CaptureError(MakeError(TEXT("sent refresh-hunter2 and Authorization: Bearer abc.def.ghi to it")), VEXEL_HERE);
	ASSERT_TRUE(Server.WaitForRequests(1));
	const std::string Body = Server.GetRequests().at(0).Body;
	EXPECT_THAT(Body, testing::Not(HasSubstr("hunter2")));
	EXPECT_THAT(Body, testing::Not(HasSubstr("abc.def")));
	EXPECT_THAT(Body, HasSubstr("sent [secret] and Authorization: Bearer [secret] to it"));
	EXPECT_FALSE(Log.Contains("hunter2"));
}

TEST_F(FSentryTest, ReportsWaitOnDiskWhileTheServiceIsAway)
{
	SetAnswer(FScriptedAnswer(503));
	Start();
	FVexelSentry::CaptureError(MakeError(TEXT("first")), VEXEL_HERE);
	ASSERT_TRUE(Server.WaitForRequests(1));
	FVexelSentry::CaptureError(MakeError(TEXT("second")), VEXEL_HERE);
	EXPECT_EQ(CountWaiting(), 2u);
	FVexelSentry::Stop();
	SetAnswer(FScriptedAnswer::Json("{}"));
	Start();
	EXPECT_TRUE(WaitUntilNoneWaits());
	const std::vector<FScriptedRequest> Requests = Server.GetRequests();
	ASSERT_GE(Requests.size(), 3u);
	EXPECT_THAT(Requests[Requests.size() - 2].Body, HasSubstr("first"));
	EXPECT_THAT(Requests.back().Body, HasSubstr("second"));
}

TEST_F(FSentryTest, AReportThatTheServiceRefusesIsNotKept)
{
	SetAnswer(FScriptedAnswer(400));
	Start();
	FVexelSentry::CaptureError(MakeError(TEXT("first")), VEXEL_HERE);
	EXPECT_TRUE(Server.WaitForRequests(1));
	EXPECT_TRUE(WaitUntilNoneWaits());
}

TEST_F(FSentryTest, TheSameErrorIsReportedOnce)
{
	Start();
	for (int32 Index = 0; Index < 5; ++Index)
	{
		FVexelSentry::CaptureError(MakeError(FString::Printf(TEXT("number %d"), Index)), VEXEL_HERE);
	}
	ASSERT_TRUE(Server.WaitForRequests(1));
	EXPECT_TRUE(WaitUntilNoneWaits());
	EXPECT_EQ(Server.GetRequests().size(), 1u);
	EXPECT_EQ(Log.Count("Embed Error: number"), 5);
}

TEST(SentryLimiter, AFewReportsAMinuteAndOneOfAKind)
{
	FSentryLimiter Limiter;
	EXPECT_TRUE(Limiter.Allow(TEXT("a"), 100.0));
	EXPECT_FALSE(Limiter.Allow(TEXT("a"), 159.0));
	EXPECT_TRUE(Limiter.Allow(TEXT("a"), 160.0));
	for (int32 Index = 1; Index < FSentryLimiter::MaxPerMinute; ++Index)
	{
		EXPECT_TRUE(Limiter.Allow(FString::FromInt(Index), 170.0));
	}
	EXPECT_FALSE(Limiter.Allow(TEXT("one too many"), 219.0));
	EXPECT_TRUE(Limiter.Allow(TEXT("one too many"), 220.0));
}

TEST(SentrySpool, KeepsTheNewestAndSkipsWhatIsNoEnvelope)
{
	std::string Pattern = (fs::temp_directory_path() / "vexel-spool-XXXXXX").string();
	const fs::path Root = mkdtemp(Pattern.data());
	FSentrySpool Spool(UTF8_TO_TCHAR((Root / "reports").c_str()));
	EXPECT_FALSE(Spool.FindOldest().IsSet());
	for (int32 Index = 0; Index < FSentrySpool::MaxFiles + 5; ++Index)
	{
		Spool.Add(FString::Printf(TEXT("report %d"), Index));
	}
	Spool.Add(FString::ChrN(int32(FSentrySpool::MaxFileBytes) + 1, TEXT('x')));
	std::ofstream(Root / "reports" / "000-empty.envelope");
	EXPECT_EQ(std::distance(fs::directory_iterator(Root / "reports"), fs::directory_iterator()), FSentrySpool::MaxFiles + 1);
	const TOptional<FSentrySpool::FWaiting> Oldest = Spool.FindOldest();
	ASSERT_TRUE(Oldest.IsSet());
	EXPECT_EQ(ToUtf8(Oldest->Envelope), "report 5");
	Spool.Remove(*Oldest);
	EXPECT_EQ(ToUtf8(Spool.FindOldest()->Envelope), "report 6");
	fs::remove_all(Root);
}

TEST(SentryDsn, IsTakenApartOrRefused)
{
	const TOptional<FSentryDsn> Dsn = FSentryDsn::Parse(TEXT("https://abc123@reports.example:9000/some/prefix/77"));
	ASSERT_TRUE(Dsn.IsSet());
	EXPECT_EQ(ToUtf8(Dsn->EnvelopeUrl), "https://reports.example:9000/some/prefix/api/77/envelope/");
	EXPECT_EQ(ToUtf8(Dsn->PublicKey), "abc123");
	EXPECT_EQ(ToUtf8(FSentryDsn::Parse(TEXT("https://k@host/1"))->EnvelopeUrl), "https://host/api/1/envelope/");
	for (const TCHAR* const Bad : {TEXT(""), TEXT("host"), TEXT("https://host/1"), TEXT("https://@host/1"), TEXT("https://k@host"),
			 TEXT("https://k@host/"), TEXT("ftp://k@host/1"), TEXT("https://k:secret@host/1"), TEXT("https://k@host/a/1?x=y"),
			 TEXT("https://k\r\nX: y@host/1")})
	{
		EXPECT_FALSE(FSentryDsn::Parse(Bad).IsSet()) << ToUtf8(Bad);
	}
}

TEST(Secrets, NoLineOfTheLogHasOne)
{
	FVexelSecrets::Add(TEXT("a-logged-secret"));
	FLogCapture Log;
	VEXEL_LOG(Log, "%s and %d", TEXT("a-logged-secret"), 7);
	EXPECT_TRUE(Log.Contains("[SentryTests:"));
	EXPECT_TRUE(Log.Contains("] [secret] and 7"));
}

TEST(Secrets, TheOldestAreForgottenAndThoseInUseAreNot)
{
	FVexelSecrets::Add(TEXT("secret-in-use"));
	FVexelSecrets::Add(TEXT("secret-used-once"));
	for (int32 Index = 0; Index < 100; ++Index)
	{
		FVexelSecrets::Add(FString::Printf(TEXT("another-secret-%03d"), Index));
		FVexelSecrets::Add(TEXT("secret-in-use"));
	}
	EXPECT_EQ(ToUtf8(FVexelSecrets::Redact(TEXT("secret-in-use another-secret-099 secret-used-once"))), "[secret] [secret] secret-used-once");
}

TEST(Secrets, ShortWordsStayAndLongOnesGo)
{
	FVexelSecrets::Add(TEXT("short"));
	FVexelSecrets::Add(TEXT("a-long-secret"));
	EXPECT_EQ(ToUtf8(FVexelSecrets::Redact(TEXT("short a-long-secret A-LONG-SECRET a-long-secreta-long-secret"))),
		"short [secret] A-LONG-SECRET [secret][secret]");
	// Of more secrets than are remembered, one that is still in use stays.
	for (int32 Index = 0; Index < 100; ++Index)
	{
		FVexelSecrets::Add(FString::Printf(TEXT("other-secret-%d"), Index));
		FVexelSecrets::Add(TEXT("a-long-secret"));
	}
	EXPECT_EQ(ToUtf8(FVexelSecrets::Redact(TEXT("a-long-secret other-secret-99"))), "[secret] [secret]");
	FVexelSecrets::Add(TEXT("4/0Ab cd+ef"));
	EXPECT_EQ(ToUtf8(FVexelSecrets::Redact(TEXT("code=4%2F0Ab%20cd%2Bef&x, 4/0Ab cd+ef"))), "code=[secret]&x, [secret]");
	EXPECT_EQ(ToUtf8(FVexelSecrets::Redact(TEXT("Bearer x\"Bearer "))), "Bearer [secret]\"Bearer [secret]");
	EXPECT_EQ(ToUtf8(FVexelSecrets::Redact(FString())), "");
}
