#include "HttpFixture.h"

#include "VexelTask.h"
#include "VexelUrlUtils.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <zlib.h>

namespace
{
namespace fs = std::filesystem;

/** A provider whose token the service refuses until it was refreshed. */
struct FRenewingAuth final : FVexelHttp::IAuthProvider
{
	virtual EAuthResult GetAuthState(FString& OutToken) override
	{
		OutToken = FString::Printf(TEXT("token-%d"), NumRefreshes.load());
		return EAuthResult::Authenticated;
	}
	virtual TVexelTaskResult<void> RefreshToken(const FString& RefusedToken) override
	{
		FString Current;
		GetAuthState(Current);
		if (bCanRefresh && RefusedToken.Equals(Current))
		{
			++NumRefreshes;
		}
		if (!bCanRefresh)
		{
			return VEXEL_ERROR_TITLED(FVexelError_Http, "No", "no refresh");
		}
		return Pending.IsValid() ? Pending : TVexelTaskResult<void>(TVexelExpected<void>());
	}

	std::atomic<int32> NumRefreshes = 0;
	bool bCanRefresh = true;
	/** What a refresh waits for, where a test wants it to. */
	TVexelTaskResult<void> Pending;
};

class FHttpLimitTest : public FHttpTest
{
protected:
	FHttpLimitTest()
	{
		std::string Pattern = (fs::temp_directory_path() / "vexel-http-XXXXXX").string();
		Root = mkdtemp(Pattern.data());
		Server.AnswerWith("/guarded",
			[](const FScriptedRequest& Request)
			{
				return Request.GetHeader("Authorization") == "Bearer token-1" ? FScriptedAnswer().Text("in: " + Request.Body)
																			  : FScriptedAnswer(401);
			});
	}
	virtual ~FHttpLimitTest() override { fs::remove_all(Root); }

	FString MakeFile(const std::string& Name, const std::string& Bytes) const
	{
		std::ofstream(Root / Name, std::ios::binary) << Bytes;
		return UTF8_TO_TCHAR((Root / Name).c_str());
	}

	fs::path Root;
};

std::string Gzip(const std::string& Text)
{
	std::string Packed(Text.size() + 1024, '\0');
	z_stream Stream = {};
	deflateInit2(&Stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
	Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Text.data()));
	Stream.avail_in = uInt(Text.size());
	Stream.next_out = reinterpret_cast<Bytef*>(Packed.data());
	Stream.avail_out = uInt(Packed.size());
	deflate(&Stream, Z_FINISH);
	Packed.resize(Stream.total_out);
	deflateEnd(&Stream);
	return Packed;
}
}

TEST_F(FHttpLimitTest, ARefusedTokenIsRefreshedAndTheRequestSentOnceMore)
{
	FRenewingAuth Auth;
	FVexelHttpManager::SetAuthProvider(&Auth);
	FVexelHttpUrlParams Form;
	Form.Add(TEXT("a"), TEXT("1"));
	const FResponse Response = Await(Client->Request(EVexelHttpVerb::Post, TEXT("/guarded")).WithAuth().WithPayload(Form).SendAndAwait());
	ASSERT_TRUE(Response.HasValue()) << ToUtf8(Response.GetError().ToString());
	EXPECT_EQ(ToUtf8(Response.GetValue()->GetContentString()), "in: a=1");
	EXPECT_EQ(Auth.NumRefreshes, 1);
	EXPECT_EQ(Server.GetRequests().size(), 2u);
}

TEST_F(FHttpLimitTest, ASecondRefusalAndARefreshThatFailsAreTheServicesAnswer)
{
	FRenewingAuth Auth;
	FVexelHttpManager::SetAuthProvider(&Auth);
	Server.Answer("/never", FScriptedAnswer(401).Text("not you"));
	const FResponse Twice = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/never")).WithAuth().SendAndAwait());
	EXPECT_TRUE(Twice.GetError().IsA<FVexelError_HttpUnauthorized>());
	EXPECT_EQ(Server.GetRequests().size(), 2u);
	Auth.bCanRefresh = false;
	const TSharedRef<FVexelHttpRequest> Request = Client->Request(EVexelHttpVerb::Get, TEXT("/never")).WithAuth().Send();
	EXPECT_THAT(ToUtf8(Await(Request->Await()).GetError().GetMessage()), HasSubstr("status 401: not you"));
	EXPECT_EQ(Request->GetResponse()->GetStatus(), 401);
	EXPECT_EQ(Server.GetRequests().size(), 3u);
	FVexelHttpManager::SetAuthProvider(nullptr);
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Get, TEXT("/never")).SendAndAwait()).GetError().IsA<FVexelError_HttpUnauthorized>());
	EXPECT_EQ(Server.GetRequests().size(), 4u) << "a request without a token has none to refresh";
}

TEST_F(FHttpLimitTest, CancelWhileTheTokenIsRefreshedEndsTheRequestAtOnce)
{
	FRenewingAuth Auth;
	Auth.Pending = TVexelTaskResult<void>::MakePending();
	FVexelHttpManager::SetAuthProvider(&Auth);
	const TSharedRef<FVexelHttpRequest> Request = Client->Request(EVexelHttpVerb::Get, TEXT("/guarded")).WithAuth().Send();
	while (Auth.NumRefreshes == 0)
	{
		std::this_thread::yield();
	}
	while (!Request->Await().IsComplete())
	{
		Request->Cancel();
	}
	EXPECT_TRUE(Request->Await().Value().GetError().IsA<FVexelError_HttpCancelled>());
	Auth.Pending.Complete(TVexelExpected<void>());
	EXPECT_EQ(Server.GetRequests().size(), 1u);
}

TEST_F(FHttpLimitTest, ARequestWaitsForATokenThatIsBeingRefreshed)
{
	/** A provider in the middle of a refresh, until its result is complete. */
	struct FRefreshingAuth final : FVexelHttp::IAuthProvider
	{
		virtual EAuthResult GetAuthState(FString& OutToken) override
		{
			OutToken = TEXT("token-1");
			return Refresh.IsComplete() && Refresh.Value().HasValue() ? EAuthResult::Authenticated : EAuthResult::Pending;
		}
		virtual TVexelTaskResult<void> RefreshToken(const FString& RefusedToken) override
		{
			EXPECT_EQ(ToUtf8(RefusedToken), "") << "nothing was refused";
			return Refresh;
		}

		TVexelTaskResult<void> Refresh = TVexelTaskResult<void>::MakePending();
	};
	FRefreshingAuth Auth;
	FVexelHttpManager::SetAuthProvider(&Auth);
	const auto Send = [this]
	{ return Client->Request(EVexelHttpVerb::Get, TEXT("/guarded")).WithAuth().Send(); };
	const TSharedRef<FVexelHttpRequest> Waiting = Send();
	const TSharedRef<FVexelHttpRequest> Cancelled = Send();
	Cancelled->Cancel();
	EXPECT_TRUE(Cancelled->Await().Value().GetError().IsA<FVexelError_HttpCancelled>());
	EXPECT_FALSE(Waiting->Await().IsComplete());
	Auth.Refresh.Complete(TVexelExpected<void>());
	EXPECT_TRUE(Await(Waiting->Await()).HasValue());
	EXPECT_EQ(Server.GetRequests().size(), 1u);

	Auth.Refresh = TVexelTaskResult<void>::MakePending();
	const TSharedRef<FVexelHttpRequest> Failing = Send();
	Auth.Refresh.Complete(VEXEL_ERROR_TITLED(FVexelError_Http, "No", "no refresh"));
	EXPECT_TRUE(Await(Failing->Await()).GetError().IsA<FVexelError_HttpUnauthorized>());
	FVexelHttpManager::SetAuthProvider(nullptr);
}

TEST_F(FHttpLimitTest, HeadersThatCouldBeginAnotherOneAreRefusedUnsent)
{
	Server.Answer("/a", FScriptedAnswer());
	const std::pair<FString, FString> Bad[] = {{TEXT("X-A"), TEXT("one\r\nX-Injected: yes")}, {TEXT("X-A"), TEXT("one\nX-Injected: yes")},
		{TEXT("X-A"), FString(TEXT("a\u0001"))}, {TEXT("X-A: b\r\nX-B"), TEXT("c")}, {TEXT("X A"), TEXT("c")}, {TEXT(""), TEXT("c")},
		{TEXT("X:A"), TEXT("c")}};
	for (const auto& [Name, Value] : Bad)
	{
		const FResponse Response = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/a")).WithHeader(Name, Value).SendAndAwait());
		ExpectTransportError(Response);
		EXPECT_THAT(ToUtf8(Response.GetError().GetMessage()), testing::Not(HasSubstr("Injected")));
	}
	Client->SetDefaultHeader(TEXT("X-Default"), TEXT("a\rb"));
	ExpectTransportError(Get(TEXT("/a")));
	Client->RemoveDefaultHeader(TEXT("X-Default"));
	EXPECT_TRUE(Server.GetRequests().empty());
	EXPECT_TRUE(
		Await(Client->Request(EVexelHttpVerb::Get, TEXT("/a")).WithHeader(TEXT("X-A"), TEXT("T\u00FCr\tb")).SendAndAwait()).HasValue());
	EXPECT_EQ(Server.GetRequests().at(0).GetHeader("X-A"), "Tür\tb");
}

TEST_F(FHttpLimitTest, SecretRequestsQuoteNothingAndFollowNoRedirect)
{
	Server.AnswerWith("/echo", [](const FScriptedRequest& Request)
		{ return FScriptedAnswer(400).Text(Request.Body); });
	Server.Answer("/moved", FScriptedAnswer::Redirect("/echo", 307));
	FVexelHttpUrlParams Form;
	Form.Add(TEXT("refresh_token"), TEXT("hunter2"));
	const auto Send = [&](const TCHAR* Path)
	{ return Await(Client->Request(EVexelHttpVerb::Post, Path).WithPayload(Form).WithSecrecy().SendAndAwait()); };
	const FResponse Quoted = Send(TEXT("/echo"));
	EXPECT_TRUE(Quoted.GetError().IsA<FVexelError_HttpStatusClientError>());
	EXPECT_THAT(ToUtf8(Quoted.GetError().ToString()), testing::Not(HasSubstr("hunter2")));
	EXPECT_THAT(ToUtf8(Send(TEXT("/moved")).GetError().GetMessage()), HasSubstr("status 307"));
	EXPECT_EQ(Server.GetRequests().back().GetPath(), "/moved");
}

TEST_F(FHttpLimitTest, AnswersAboveTheirLimitFailAlsoWhenTheyComePacked)
{
	Server.Answer("/large", FScriptedAnswer().Text(std::string(1001, 'x')));
	Server.Answer("/exact", FScriptedAnswer().Text(std::string(1000, 'x')));
	Server.Answer("/packed", FScriptedAnswer().Header("Content-Encoding", "gzip").Text(Gzip("Tür")));
	Server.Answer("/bomb", FScriptedAnswer().Header("Content-Encoding", "gzip").Text(Gzip(std::string(1'000'000, 'x'))));
	Server.Answer("/torn", FScriptedAnswer().Header("Content-Encoding", "gzip").Text("\x1f\x8b nonsense"));
	const auto Fetch = [&](const TCHAR* Path)
	{ return Await(Client->Request(EVexelHttpVerb::Get, Path).WithAnswerLimit(1000).SendAndAwait()); };
	EXPECT_TRUE(Fetch(TEXT("/exact")).HasValue());
	EXPECT_EQ(ToUtf8(Fetch(TEXT("/packed")).GetValue()->GetContentString()), "Tür");
	EXPECT_THAT(Server.GetRequests().back().GetHeader("Accept-Encoding").value_or(""), HasSubstr("gzip"));
	EXPECT_THAT(ToUtf8(Fetch(TEXT("/large")).GetError().GetMessage()), HasSubstr("the answer is too large"));
	EXPECT_THAT(ToUtf8(Fetch(TEXT("/bomb")).GetError().GetMessage()), HasSubstr("the answer is too large"));
	ExpectTransportError(Fetch(TEXT("/torn")));
}

TEST_F(FHttpLimitTest, FilesOfAFormAreReadFromTheDisk)
{
	std::string Large(300'000, '\0');
	for (size_t Index = 0; Index < Large.size(); ++Index)
	{
		Large[Index] = char(Index * 7 + Index / 251);
	}
	const FString Path = MakeFile("large.bin", Large);
	const FString Empty = MakeFile("empty.bin", "");
	FVexelHttpMultipartPayload Form;
	const uint8 Bytes[] = {1, 2, 0};
	EXPECT_TRUE(Form.AppendFileFromDisk(TEXT("file"), TEXT("a.bin"), Path));
	EXPECT_FALSE(Form.AppendFileFromDisk(TEXT("none"), TEXT("b.bin"), Path + TEXT(".none")));
	EXPECT_TRUE(Form.AppendFileFromDisk(TEXT("empty"), TEXT("c.bin"), Empty));
	Form.AppendBinaryFile(TEXT("bytes"), TEXT("d.bin"), Bytes);
	Form.CloseForm();
	const std::string Boundary = ToUtf8(Form.GetBoundary());
	const auto Head = [&](const std::string& Field, const std::string& Name)
	{
		return "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"" + Field + "\"; filename=\"" + Name +
			"\"\r\nContent-Type: application/octet-stream\r\n\r\n";
	};
	const std::string Expected = Head("file", "a.bin") + Large + "\r\n" + Head("empty", "c.bin") + "\r\n" + Head("bytes", "d.bin") +
		std::string("\x01\x02\0", 3) + "\r\n--" + Boundary + "--\r\n";
	// A redirect sends the body again, so the files are read from their beginning once more.
	Server.Answer("/moved", FScriptedAnswer::Redirect("/upload", 307));
	Server.Answer("/upload", FScriptedAnswer());
	for (const EVexelHttpVerb Verb : {EVexelHttpVerb::Post, EVexelHttpVerb::Put})
	{
		const FResponse Response = Await(Client->Request(Verb, TEXT("/moved")).WithPayload(Form).SendAndAwait());
		ASSERT_TRUE(Response.HasValue()) << ToUtf8(Response.GetError().ToString());
		EXPECT_TRUE(Server.GetRequests().back().Body == Expected);
		EXPECT_EQ(Server.GetRequests().back().GetHeader("Content-Length"), std::to_string(Expected.size()));
	}
}

TEST_F(FHttpLimitTest, AFileThatShrankOrWentFailsTheRequest)
{
	Server.Answer("/upload", FScriptedAnswer());
	for (const bool bRemoved : {false, true})
	{
		const FString Path = MakeFile("a.bin", std::string(100'000, 'x'));
		FVexelHttpMultipartPayload Form;
		ASSERT_TRUE(Form.AppendFileFromDisk(TEXT("file"), TEXT("a.bin"), Path));
		Form.CloseForm();
		if (bRemoved)
		{
			fs::remove(Root / "a.bin");
		}
		else
		{
			fs::resize_file(Root / "a.bin", 10);
		}
		const FResponse Response = Await(Client->Request(EVexelHttpVerb::Post, TEXT("/upload")).WithPayload(Form).SendAndAwait());
		ExpectTransportError(Response);
		EXPECT_THAT(ToUtf8(Response.GetError().GetMessage()), HasSubstr("a.bin' cannot be read, or changed while it was sent"));
	}
}

TEST_F(FHttpLimitTest, TheEnvironmentsProxyIsAskedButForThisMachine)
{
	FScriptedHttpServer Proxy;
	Proxy.AnswerWith("http://far.example/a", [](const FScriptedRequest&)
		{ return FScriptedAnswer().Text("by proxy"); });
	Server.Answer("/a", FScriptedAnswer().Text("direct"));
	setenv("http_proxy", ToUtf8(Proxy.GetUrl()).c_str(), 1);
	const TSharedRef<FVexelHttp> Far = MakeShared<FVexelHttp>(FVexelHttpClientConfig(TEXT("http://far.example")));
	const FResponse Proxied = Await(Far->Request(EVexelHttpVerb::Get, TEXT("/a")).SendAndAwait());
	const FResponse Direct = Get(TEXT("/a"));
	unsetenv("http_proxy");
	ASSERT_TRUE(Proxied.HasValue()) << ToUtf8(Proxied.GetError().ToString());
	EXPECT_EQ(ToUtf8(Proxied.GetValue()->GetContentString()), "by proxy");
	EXPECT_EQ(ToUtf8(Direct.GetValue()->GetContentString()), "direct");
}

TEST_F(FHttpLimitTest, SecretsGoToOtherMachinesByHttpsAlone)
{
	FFixedAuth Auth;
	FVexelHttpManager::SetAuthProvider(&Auth);
	const TSharedRef<FVexelHttp> Open = MakeShared<FVexelHttp>(FVexelHttpClientConfig(TEXT("http://service.example")));
	const FResponse Authenticated = Await(Open->Request(EVexelHttpVerb::Get, TEXT("/a")).WithAuth().SendAndAwait());
	const FResponse Secret = Await(Open->Request(EVexelHttpVerb::Post, TEXT("/a")).WithSecrecy().SendAndAwait());
	for (const FResponse& Response : {Authenticated, Secret})
	{
		ExpectTransportError(Response);
		EXPECT_THAT(ToUtf8(Response.GetError().GetMessage()),
			HasSubstr("http://service.example/a: a request with a secret in it goes to another machine by https alone"));
	}
}

TEST_F(FHttpLimitTest, AServiceThatRepeatsTheTokenGetsItIntoNoError)
{
	struct FLongAuth final : FVexelHttp::IAuthProvider
	{
		virtual EAuthResult GetAuthState(FString& OutToken) override
		{
			OutToken = TEXT("a-token-of-the-usual-length");
			return EAuthResult::Authenticated;
		}
	};
	FLongAuth LongAuth;
	FVexelHttpManager::SetAuthProvider(&LongAuth);
	Server.AnswerWith("/echo", [](const FScriptedRequest&)
		{ return FScriptedAnswer(500).Text("a-token-of-the-usual-length " + std::string(980, '.') + " a-token-of-the-usual-length"); });
	const FResponse Response = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/echo")).WithAuth().SendAndAwait());
	const std::string Message = ToUtf8(Response.GetError().ToString());
	EXPECT_THAT(Message, HasSubstr("status 500: [secret] ..."));
	EXPECT_THAT(Message, testing::Not(HasSubstr("a-token"))) << "nor the half of one at the end of the quote";
}

TEST_F(FHttpLimitTest, ABurstOfRequestsWaitsForConnections)
{
	constexpr int32 NumRequests = 1000;
	Server.Answer("/a", FScriptedAnswer().Text("x"));
	TArray<TVexelTaskResult<TSharedRef<FVexelHttpResponse>>> Results;
	for (int32 Index = 0; Index < NumRequests; ++Index)
	{
		Results.Add(Client->Request(EVexelHttpVerb::Get, TEXT("/a")).SendAndAwait());
	}
	const auto Collected = Await(VexelTaskCollectAll(Results));
	ASSERT_EQ(Collected.GetValue().Num(), NumRequests);
	for (const FResponse& Response : Collected.GetValue())
	{
		ASSERT_TRUE(Response.HasValue()) << ToUtf8(Response.GetError().ToString());
	}
}

TEST(UrlUtils, OriginsAreTheSameForTheSameService)
{
	const std::pair<const char*, const char*> Cases[] = {
		{"https://host", "https://host"},
		{"HTTPS://Host:443/path?query#part", "https://host"},
		{"http://host:80", "http://host"},
		{"http://host:443/", "http://host:443"},
		{"http://[::1]:8080/x", "http://[::1]:8080"},
		{"https://host.:8443", "https://host.:8443"},
		{"host", ""},
		{"", ""},
		{"/path", ""},
		{"ftp://host", ""},
		{"file:///etc/hostname", ""},
		{"https://user@host", ""},
		{"https://user:password@host", ""},
		{"https://", ""},
		{"https://host:99999", ""},
		{"https://ho st", ""},
		{"https://host\r\nX: y", ""},
	};
	for (const auto& [Url, Origin] : Cases)
	{
		const TVexelExpected<FString> Answer = FVexelUrlUtils::GetOrigin(UTF8_TO_TCHAR(Url));
		EXPECT_EQ(Answer ? ToUtf8(Answer.GetValue()) : "", Origin) << Url;
	}
}

TEST(UrlUtils, OnlyThisMachineIsLoopback)
{
	for (const TCHAR* const Url :
		{TEXT("http://localhost:4000/x"), TEXT("http://127.0.0.1"), TEXT("http://[::1]:80"), TEXT("http://LOCALHOST")})
	{
		EXPECT_TRUE(FVexelUrlUtils::IsLoopback(Url)) << ToUtf8(Url);
	}
	for (const TCHAR* const Url : {TEXT("http://localhost.example"), TEXT("http://127.0.0.1.example"), TEXT("http://host/127.0.0.1"),
			 TEXT("http://localhost@host"), TEXT("http://0.0.0.0"), TEXT("")})
	{
		EXPECT_FALSE(FVexelUrlUtils::IsLoopback(Url)) << ToUtf8(Url);
	}
}

TEST(UrlUtils, SegmentsStayInTheirPlace)
{
	EXPECT_EQ(ToUtf8(FVexelUrlUtils::EncodeSegment(TEXT("3f2a-B_c.~"))), "3f2a-B_c.~");
	EXPECT_EQ(ToUtf8(FVexelUrlUtils::EncodeSegment(TEXT("../a?b=c#d%2f\r\n\u00FC"))), "..%2Fa%3Fb%3Dc%23d%252f%0D%0A%C3%BC");
	EXPECT_EQ(ToUtf8(FVexelUrlUtils::EncodeSegment(TEXT(".."))), "_");
	EXPECT_EQ(ToUtf8(FVexelUrlUtils::EncodeSegment(TEXT("."))), "_");
}

TEST(UrlUtils, ExtensionsComeFromThePathAlone)
{
	const std::pair<const char*, const char*> Cases[] = {{"https://h/a/Model.GLB?x=.exe#.png", ".glb"}, {"https://h.zip/model", ""},
		{"https://h/a.b/model", ""}, {"https://h/model.", ""}, {"https://h/model.tar.gz", ".gz"}, {"https://h/m.averylongone", ""},
		{"https://h/m.g%6cb", ""}, {"no address.png", ""}};
	for (const auto& [Url, Extension] : Cases)
	{
		EXPECT_EQ(ToUtf8(FVexelUrlUtils::GuessExtensionFromUrl(UTF8_TO_TCHAR(Url))), Extension) << Url;
	}
}
