#include "Dom/JsonObject.h"
#include "HAL/Event.h"
#include "HttpFixture.h"
#include "VexelTask.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

TEST_F(FHttpTest, GetAnswersStatusHeadersAndBody)
{
	Server.Answer("/a", FScriptedAnswer::Json("{\"name\":\"Tür\"}").Header("X-Id", "17"));
	FVexelHttpUrlParams Params;
	Params.Add(TEXT("q"), TEXT("a b&c=d/ü")).Add(TEXT("empty"), TEXT("")).Add(TEXT("q"), TEXT("again"));
	const auto Result =
		Client->Request(EVexelHttpVerb::Get, TEXT("/a")).WithURLParams(Params).WithHeader(TEXT("X-One"), TEXT("1")).SendAndAwait();
	const FResponse Response = Await(Result);
	ASSERT_TRUE(Response.HasValue()) << ToUtf8(Response.GetError().ToString());
	EXPECT_EQ(Response.GetValue()->GetStatus(), 200);
	EXPECT_EQ(ToUtf8(Response.GetValue()->GetHeader(TEXT("x-id"))), "17");
	EXPECT_EQ(ToUtf8(Response.GetValue()->GetHeader(TEXT("x-none"))), "");
	EXPECT_EQ(ToUtf8(Response.GetValue()->GetContentString()), "{\"name\":\"Tür\"}");
	EXPECT_EQ(ToUtf8(Response.GetValue()->GetContentJson()->GetStringField(TEXT("name"))), "Tür");
	const FScriptedRequest Request = Server.GetRequests().at(0);
	EXPECT_EQ(Request.Method, "GET");
	EXPECT_EQ(Request.GetQuery(), "q=a%20b%26c%3Dd%2F%C3%BC&empty=&q=again");
	EXPECT_EQ(Request.GetHeader("X-One"), "1");
	EXPECT_EQ(Request.GetHeader("Authorization"), std::nullopt);
	EXPECT_EQ(Request.Body, "");
}

TEST_F(FHttpTest, JsonPayloadsAreSentAsJsonText)
{
	Server.Answer("/json", FScriptedAnswer(201));
	const TSharedRef<FJsonObject> Object = MakeShared<FJsonObject>();
	Object->SetStringField(TEXT("text"), TEXT("Tür"));
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Post, TEXT("/json")).WithPayload(Object).SendAndAwait()).HasValue());
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Put, TEXT("/json")).WithPayload(Object.ToSharedPtr()).SendAndAwait()).HasValue());
	const std::vector<FScriptedRequest> Requests = Server.GetRequests();
	ASSERT_EQ(Requests.size(), 2u);
	EXPECT_EQ(Requests[0].Method, "POST");
	EXPECT_EQ(Requests[1].Method, "PUT");
	for (const FScriptedRequest& Request : Requests)
	{
		EXPECT_EQ(Request.Body, "{\"text\":\"Tür\"}");
		EXPECT_EQ(Request.GetHeader("Content-Type"), "application/json");
		EXPECT_EQ(Request.GetHeader("Expect"), std::nullopt);
	}
}

TEST_F(FHttpTest, ParamsAreSentAsAForm)
{
	Server.Answer("/form", FScriptedAnswer());
	FVexelHttpUrlParams Form;
	Form.Add(TEXT("grant_type"), TEXT("refresh token")).Add(TEXT("x"), TEXT("1+1"));
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Post, TEXT("/form")).WithPayload(Form).SendAndAwait()).HasValue());
	EXPECT_EQ(Server.GetRequests().at(0).Body, "grant_type=refresh%20token&x=1%2B1");
	EXPECT_EQ(Server.GetRequests().at(0).GetHeader("Content-Type"), "application/x-www-form-urlencoded");
}

TEST_F(FHttpTest, MultipartBytesArriveAsTheyAre)
{
	Server.Answer("/upload", FScriptedAnswer());
	const uint8 Bytes[] = {0, 13, 10, 255, '-', '-'};
	FVexelHttpMultipartPayload Form;
	Form.AppendBinaryFile(TEXT("file"), TEXT("a\"b.zlib"), Bytes);
	Form.AppendBinaryFile(TEXT("second"), TEXT("c"), TConstArrayView<uint8>());
	Form.CloseForm();
	const std::string Boundary = ToUtf8(Form.GetBoundary());
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Put, TEXT("/upload")).WithPayload(Form).SendAndAwait()).HasValue());
	const FScriptedRequest Request = Server.GetRequests().at(0);
	EXPECT_EQ(Request.GetHeader("Content-Type"), "multipart/form-data; boundary=" + Boundary);
	const std::string Type = "Content-Type: application/octet-stream\r\n\r\n";
	std::string Expected = "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"file\"; filename=\"a%22b.zlib\"\r\n" + Type;
	Expected += std::string(reinterpret_cast<const char*>(Bytes), sizeof(Bytes)) + "\r\n";
	Expected += "--" + Boundary + "\r\nContent-Disposition: form-data; name=\"second\"; filename=\"c\"\r\n" + Type + "\r\n";
	Expected += "--" + Boundary + "--\r\n";
	EXPECT_EQ(Request.Body, Expected);
}

TEST_F(FHttpTest, BodyThatCannotBeSetFailsTheRequestUnsent)
{
	FVexelHttpMultipartPayload Open;
	ExpectTransportError(Await(Client->Request(EVexelHttpVerb::Post, TEXT("/a")).WithPayload(Open).SendAndAwait()));
	ExpectTransportError(Await(Client->Request(EVexelHttpVerb::Post, TEXT("/a")).WithPayload(TSharedPtr<FJsonObject>()).SendAndAwait()));
	EXPECT_TRUE(Server.GetRequests().empty());
}

TEST_F(FHttpTest, ProgressGrowsByWhatArrivesAndEndsBeforeTheResult)
{
	FScriptedGate Gate;
	Server.Answer(
		"/stream", FScriptedAnswer().Chunk("first ").WaitFor(Gate).Chunk("second ").Pause(std::chrono::milliseconds(20)).Chunk("third"));
	std::vector<std::string> Seen;
	std::atomic<int32> NumSeen = 0;
	const auto Result = Client->Request(EVexelHttpVerb::Get, TEXT("/stream"))
							.WithProgress([&](TConstArrayView<uint8> Whole)
								{
									Seen.emplace_back(reinterpret_cast<const char*>(Whole.GetData()), size_t(Whole.Num()));
									++NumSeen; })
							.SendAndAwait();
	while (NumSeen == 0)
	{
		std::this_thread::yield();
	}
	EXPECT_FALSE(Result.IsComplete());
	Gate.Open();
	const FResponse Response = Await(Result);
	EXPECT_EQ(ToUtf8(Response.GetValue()->GetContentString()), "first second third");
	ASSERT_GE(Seen.size(), 2u);
	EXPECT_EQ(Seen.front(), "first ");
	EXPECT_EQ(Seen.back(), "first second third");
	for (size_t Index = 1; Index < Seen.size(); ++Index)
	{
		EXPECT_EQ(Seen[Index].compare(0, Seen[Index - 1].size(), Seen[Index - 1]), 0) << Index;
		EXPECT_GT(Seen[Index].size(), Seen[Index - 1].size());
	}
}

TEST_F(FHttpTest, ProgressIsNotCalledForAnErrorStatusOrARedirect)
{
	Server.Answer("/moved", FScriptedAnswer::Redirect("/bad").Text("moved"));
	Server.Answer("/bad", FScriptedAnswer(500).Chunk("broken"));
	std::atomic<int32> NumCalls = 0;
	const FResponse Response =
		Await(Client->Request(EVexelHttpVerb::Get, TEXT("/moved")).WithProgress([&](TConstArrayView<uint8>)
																	  { ++NumCalls; })
				  .SendAndAwait());
	EXPECT_TRUE(Response.HasError());
	EXPECT_EQ(NumCalls, 0);
}

TEST_F(FHttpTest, ErrorStatusesAreTheirKindsAndQuoteTheBody)
{
	struct FCase
	{
		int32 Status;
		const FVexelErrorKind& Kind;
	};
	const FCase Cases[] = {{401, FVexelError_HttpUnauthorized::StaticKind()}, {400, FVexelError_HttpStatusClientError::StaticKind()},
		{404, FVexelError_HttpStatusClientError::StaticKind()},
		{304, FVexelError_HttpStatus::StaticKind()},
		{500, FVexelError_HttpStatus::StaticKind()}};
	for (const FCase& Case : Cases)
	{
		const std::string Path = "/" + std::to_string(Case.Status);
		const std::string Body = Case.Status == 304 ? "" : "the reason" + std::string(5000, 'x');
		Server.Answer(Path, FScriptedAnswer(Case.Status).Text(Body));
		const FString Address = FString(UTF8_TO_TCHAR(Path.c_str())) + TEXT("?secret=1");
		const TSharedRef<FVexelHttpRequest> Request = Client->Request(EVexelHttpVerb::Get, Address).Send();
		const FResponse Response = Await(Request->Await());
		ASSERT_TRUE(Response.HasError());
		EXPECT_EQ(&Response.GetError().GetKind(), &Case.Kind) << Case.Status;
		const std::string Message = ToUtf8(Response.GetError().GetMessage());
		EXPECT_THAT(
			Message, HasSubstr("GET " + ToUtf8(Server.GetUrl()) + Path + " was answered with HTTP status " + std::to_string(Case.Status)));
		EXPECT_THAT(Message, testing::Not(HasSubstr("secret")));
		EXPECT_LT(Message.size(), 1300u);
		ASSERT_TRUE(Request->GetResponse().IsValid());
		EXPECT_EQ(size_t(Request->GetResponse()->GetContent().Num()), Body.size()) << "the whole body is there all the same";
	}
}

TEST_F(FHttpTest, MessagesKeepUserAndPasswordOfAnAddress)
{
	const TSharedRef<FVexelHttp> Plain = MakeShared<FVexelHttp>(FVexelHttpClientConfig(FString()));
	const FString Url = FString::Printf(TEXT("http://user:hunter2@127.0.0.1:%d/none#part"), Server.GetPort());
	const FResponse Response = Await(Plain->Request(EVexelHttpVerb::Get, Url).SendAndAwait());
	EXPECT_THAT(ToUtf8(Response.GetError().GetMessage()), HasSubstr("GET " + ToUtf8(Server.GetUrl()) + "/none was answered"));
}

TEST_F(FHttpTest, CancelBeforeDuringAndAfter)
{
	const TSharedRef<FVexelHttpRequest> Before = Client->Request(EVexelHttpVerb::Get, TEXT("/never")).Send();
	Before->Cancel();
	EXPECT_TRUE(Await(Before->Await()).GetError().IsA<FVexelError_HttpCancelled>());

	Server.Answer("/silent", FScriptedAnswer().Stall());
	const TSharedRef<FVexelHttpRequest> Silent = Client->Request(EVexelHttpVerb::Get, TEXT("/silent")).Send();
	while (Server.GetRequests().empty() || Server.GetRequests().back().Target != "/silent")
	{
		std::this_thread::yield();
	}
	Silent->Cancel();
	EXPECT_TRUE(Await(Silent->Await()).GetError().IsA<FVexelError_HttpCancelled>());

	Server.Answer("/stream", FScriptedAnswer().Chunk("x").Stall());
	TSharedPtr<FVexelHttpRequest> Streaming;
	std::atomic<bool> bArrived = false;
	Streaming = Client->Request(EVexelHttpVerb::Get, TEXT("/stream")).WithProgress([&](TConstArrayView<uint8>)
																		 { bArrived = true; })
					.Send();
	while (!bArrived)
	{
		std::this_thread::yield();
	}
	Streaming->Cancel();
	Streaming->Cancel();
	EXPECT_TRUE(Await(Streaming->Await()).GetError().IsA<FVexelError_HttpCancelled>());

	Server.Answer("/good", FScriptedAnswer().Text("done"));
	const TSharedRef<FVexelHttpRequest> After = Client->Request(EVexelHttpVerb::Get, TEXT("/good")).Send();
	EXPECT_TRUE(Await(After->Await()).HasValue());
	After->Cancel();
	EXPECT_TRUE(After->Await().Value().HasValue());
	EXPECT_EQ(ToUtf8(After->GetResponse()->GetContentString()), "done");
}

TEST_F(FHttpTest, CancelledStreamClosesItsConnection)
{
	Server.Answer("/stream", FScriptedAnswer().Chunk("x").Stall());
	std::atomic<bool> bArrived = false;
	const TSharedRef<FVexelHttpRequest> Request =
		Client->Request(EVexelHttpVerb::Get, TEXT("/stream")).WithProgress([&](TConstArrayView<uint8>)
																 { bArrived = true; })
			.Send();
	while (!bArrived)
	{
		std::this_thread::yield();
	}
	Request->Cancel();
	EXPECT_TRUE(Server.WaitForClosedConnections(1));
}

TEST_F(FHttpTest, RequestThatTakesTooLongTimesOut)
{
	Server.Answer("/slow", FScriptedAnswer().Chunk("x").Stall());
	const FResponse Response = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/slow")).WithTimeout(0.2f).SendAndAwait());
	ExpectTransportError(Response);
	EXPECT_THAT(ToUtf8(Response.GetError().GetMessage()), HasSubstr("timed out"));
}

TEST_F(FHttpTest, StreamThatStallsFailsAndOneThatIsSlowDoesNot)
{
	Server.Answer("/stall", FScriptedAnswer().Chunk("x").Stall());
	const FResponse Stalled = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/stall")).WithStallTimeout(1.0f).SendAndAwait());
	ExpectTransportError(Stalled);
	EXPECT_THAT(ToUtf8(Stalled.GetError().GetMessage()), HasSubstr("/stall: nothing came for 1 seconds"));
	const std::chrono::milliseconds Pause(700);
	Server.Answer("/slow", FScriptedAnswer().Chunk("x").Pause(Pause).Chunk("y").Pause(Pause).Chunk("z"));
	const FResponse Slow = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/slow")).WithStallTimeout(2.0f).SendAndAwait());
	EXPECT_TRUE(Slow.HasValue()) << ToUtf8(Slow.GetError().ToString());
}

TEST_F(FHttpTest, AnswersThatBreakOffAreErrors)
{
	Server.Answer("/chunked", FScriptedAnswer().Chunk("half an ans").Close());
	Server.Answer("/length", FScriptedAnswer::Raw("HTTP/1.1 200 OK\r\nContent-Length: 100\r\n\r\nhalf an ans"));
	Server.Answer("/headers", FScriptedAnswer::Raw("HTTP/1.1 200 OK\r\nContent-Le"));
	Server.Answer("/nothing", FScriptedAnswer::Raw(""));
	Server.Answer("/garbage", FScriptedAnswer::Raw("\x16\x03\x01 this is not HTTP at all\r\n\r\n"));
	Server.Answer("/badchunk", FScriptedAnswer::Raw("HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n\r\nzz\r\nabc\r\n"));
	Server.Answer("/headerflood", FScriptedAnswer::Raw("HTTP/1.1 200 OK\r\n" + std::string(400'000, 'a') + ": b\r\n\r\n"));
	for (const char* const Path : {"/chunked", "/length", "/headers", "/nothing", "/garbage", "/badchunk", "/headerflood"})
	{
		SCOPED_TRACE(Path);
		ExpectTransportError(Get(UTF8_TO_TCHAR(Path)));
	}
}

TEST_F(FHttpTest, NobodyListeningIsAnError)
{
	const TSharedRef<FVexelHttp> Nobody =
		MakeShared<FVexelHttp>(FVexelHttpClientConfig(FString::Printf(TEXT("http://127.0.0.1:%d"), FindClosedPort())));
	ExpectTransportError(Await(Nobody->Request(EVexelHttpVerb::Get, TEXT("/a")).SendAndAwait()));
	const TSharedRef<FVexelHttp> NoUrl = MakeShared<FVexelHttp>(FVexelHttpClientConfig(TEXT("file:///etc/hostname")));
	ExpectTransportError(Await(NoUrl->Request(EVexelHttpVerb::Get, TEXT("")).SendAndAwait()));
}

TEST_F(FHttpTest, InvalidUtf8BecomesReplacementCharactersAndNoJson)
{
	Server.Answer("/text", FScriptedAnswer().Text("a\xff\xc3(b"));
	const FResponse Response = Get(TEXT("/text"));
	EXPECT_THAT(ToUtf8(Response.GetValue()->GetContentString()), testing::MatchesRegex("a(\xEF\xBF\xBD)+\\(b"));
	EXPECT_FALSE(Response.GetValue()->GetContentJson().IsValid());
	Server.Answer("/array", FScriptedAnswer::Json("[1]"));
	EXPECT_FALSE(Get(TEXT("/array")).GetValue()->GetContentJson().IsValid());
}

TEST_F(FHttpTest, RedirectsAreFollowedUpToFive)
{
	for (int32 Index = 0; Index < 10; ++Index)
	{
		Server.Answer("/hop" + std::to_string(Index), FScriptedAnswer::Redirect("/hop" + std::to_string(Index + 1)).Text("moved"));
	}
	Server.Answer("/hop10", FScriptedAnswer().Text("arrived"));
	const FResponse Five = Get(TEXT("/hop5"));
	ASSERT_TRUE(Five.HasValue()) << ToUtf8(Five.GetError().ToString());
	EXPECT_EQ(ToUtf8(Five.GetValue()->GetContentString()), "arrived");
	ExpectTransportError(Get(TEXT("/hop4")));
}

TEST_F(FHttpTest, RedirectedBodiesAreKeptButForSeeOther)
{
	for (const int32 Status : {301, 302, 303, 307, 308})
	{
		Server.Answer("/" + std::to_string(Status), FScriptedAnswer::Redirect("/target" + std::to_string(Status), Status));
		Server.Answer("/target" + std::to_string(Status), FScriptedAnswer());
		for (const EVexelHttpVerb Verb : {EVexelHttpVerb::Post, EVexelHttpVerb::Put})
		{
			FVexelHttpUrlParams Form;
			Form.Add(TEXT("a"), TEXT("1"));
			EXPECT_TRUE(Await(Client->Request(Verb, FString::Printf(TEXT("/%d"), Status)).WithPayload(Form).SendAndAwait()).HasValue());
			const FScriptedRequest Last = Server.GetRequests().back();
			EXPECT_EQ(Last.GetPath(), "/target" + std::to_string(Status));
			EXPECT_EQ(Last.Method, Status == 303 ? "GET" : Verb == EVexelHttpVerb::Post ? "POST"
																						: "PUT")
				<< Status;
			EXPECT_EQ(Last.Body, Status == 303 ? "" : "a=1") << Status;
		}
	}
}

TEST_F(FHttpTest, TokenGoesWithAnAuthenticatedRequestAndNeverToAnotherPort)
{
	FFixedAuth Auth;
	FVexelHttpManager::SetAuthProvider(&Auth);
	FScriptedHttpServer Other;
	Other.Answer("/there", FScriptedAnswer());
	Server.Answer("/moved", FScriptedAnswer::Redirect(ToUtf8(Other.GetUrl()) + "/there"));
	Server.Answer("/near", FScriptedAnswer::Redirect("/here"));
	Server.Answer("/here", FScriptedAnswer());
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Get, TEXT("/moved")).WithAuth().SendAndAwait()).HasValue());
	EXPECT_EQ(Server.GetRequests().at(0).GetHeader("Authorization"), "Bearer token-1");
	EXPECT_EQ(Other.GetRequests().at(0).GetHeader("Authorization"), std::nullopt);
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Get, TEXT("/near")).WithAuth().SendAndAwait()).HasValue());
	EXPECT_EQ(Server.GetRequests().back().GetPath(), "/here");
	EXPECT_EQ(Server.GetRequests().back().GetHeader("Authorization"), "Bearer token-1");
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Get, TEXT("/here")).SendAndAwait()).HasValue());
	EXPECT_EQ(Server.GetRequests().back().GetHeader("Authorization"), std::nullopt) << "only where it is asked for";
}

TEST_F(FHttpTest, WithoutATokenAnAuthenticatedRequestIsNotSent)
{
	FFixedAuth Auth;
	for (const FVexelHttp::IAuthProvider::EAuthResult State :
		{FVexelHttp::IAuthProvider::EAuthResult::NotAuthenticated, FVexelHttp::IAuthProvider::EAuthResult::Pending})
	{
		Auth.Result = State;
		FVexelHttpManager::SetAuthProvider(&Auth);
		const FResponse Response = Await(Client->Request(EVexelHttpVerb::Get, TEXT("/a")).WithAuth().SendAndAwait());
		EXPECT_TRUE(Response.GetError().IsA<FVexelError_HttpUnauthorized>());
	}
	FVexelHttpManager::SetAuthProvider(nullptr);
	EXPECT_TRUE(
		Await(Client->Request(EVexelHttpVerb::Get, TEXT("/a")).WithAuth().SendAndAwait()).GetError().IsA<FVexelError_HttpUnauthorized>());
	EXPECT_TRUE(Server.GetRequests().empty());
}

TEST_F(FHttpTest, ProviderThatIsBeingAskedIsNotTakenAway)
{
	struct FSlowAuth final : FVexelHttp::IAuthProvider
	{
		virtual EAuthResult GetAuthState(FString& OutToken) override
		{
			Asked->Trigger();
			MayAnswer->Wait();
			bAnswered = true;
			return EAuthResult::NotAuthenticated;
		}

		FEventRef Asked;
		FEventRef MayAnswer;
		std::atomic<bool> bAnswered = false;
	};
	FSlowAuth Auth;
	FVexelHttpManager::SetAuthProvider(&Auth);
	std::thread Asking([]
		{ FString Token; FVexelHttpManager::GetAuthState(Token); });
	Auth.Asked->Wait();
	std::atomic<bool> bAnsweredBefore = false;
	std::thread Clearing([&]
		{ FVexelHttpManager::SetAuthProvider(nullptr); bAnsweredBefore = Auth.bAnswered.load(); });
	Auth.MayAnswer->Trigger();
	Asking.join();
	Clearing.join();
	EXPECT_TRUE(bAnsweredBefore);
	FString Token;
	EXPECT_EQ(FVexelHttpManager::GetAuthState(Token), FVexelHttp::IAuthProvider::EAuthResult::NotAuthenticated);
}

TEST_F(FHttpTest, DefaultHeadersAreThoseOfTheMomentAndOneOfEachName)
{
	Server.Answer("/a", FScriptedAnswer());
	Client->SetDefaultHeader(TEXT("X-Beta"), TEXT("one"));
	Client->SetDefaultHeader(TEXT("x-beta"), TEXT("two"));
	EXPECT_TRUE(Get(TEXT("/a")).HasValue());
	EXPECT_TRUE(Await(Client->Request(EVexelHttpVerb::Get, TEXT("/a")).WithHeader(TEXT("X-BETA"), TEXT("own")).SendAndAwait()).HasValue());
	Client->RemoveDefaultHeader(TEXT("X-Beta"));
	EXPECT_TRUE(Get(TEXT("/a")).HasValue());
	const std::vector<FScriptedRequest> Requests = Server.GetRequests();
	ASSERT_EQ(Requests.size(), 3u);
	EXPECT_EQ(Requests[0].GetHeader("X-Beta"), "two");
	EXPECT_EQ(Requests[0].CountHeader("X-Beta"), 1);
	EXPECT_EQ(Requests[1].GetHeader("X-Beta"), "own");
	EXPECT_EQ(Requests[1].CountHeader("X-Beta"), 1);
	EXPECT_EQ(Requests[2].GetHeader("X-Beta"), std::nullopt);
}

TEST_F(FHttpTest, HundredRequestsAtOnceEachGetTheirOwnAnswer)
{
	constexpr int32 NumRequests = 100;
	Server.AnswerWith("/echo", [](const FScriptedRequest& Request)
		{ return FScriptedAnswer().Text(Request.GetQuery()); });
	TArray<TVexelTaskResult<TSharedRef<FVexelHttpResponse>>> Results;
	for (int32 Index = 0; Index < NumRequests; ++Index)
	{
		Results.Add(Client->Request(EVexelHttpVerb::Get, FString::Printf(TEXT("/echo?%d"), Index)).SendAndAwait());
	}
	const auto Collected = Await(VexelTaskCollectAll(Results));
	ASSERT_EQ(Collected.GetValue().Num(), NumRequests);
	for (int32 Index = 0; Index < NumRequests; ++Index)
	{
		const FResponse& Response = Collected.GetValue()[Index];
		ASSERT_TRUE(Response.HasValue()) << ToUtf8(Response.GetError().ToString());
		EXPECT_EQ(ToUtf8(Response.GetValue()->GetContentString()), std::to_string(Index));
	}
}

TEST_F(FHttpTest, SilentAnswerDoesNotHoldUpOtherRequests)
{
	Server.Answer("/silent", FScriptedAnswer().Stall());
	Server.Answer("/good", FScriptedAnswer());
	const TSharedRef<FVexelHttpRequest> Silent = Client->Request(EVexelHttpVerb::Get, TEXT("/silent")).Send();
	ASSERT_TRUE(Server.WaitForRequests(1));
	EXPECT_TRUE(Get(TEXT("/good")).HasValue());
	EXPECT_FALSE(Silent->Await().IsComplete());
}

TEST_F(FHttpTest, ShutdownCancelsWhatIsInFlightAndALaterRequestStartsAnew)
{
	Server.Answer("/silent", FScriptedAnswer().Stall());
	Server.Answer("/good", FScriptedAnswer());
	TArray<TVexelTaskResult<TSharedRef<FVexelHttpResponse>>> Results;
	for (int32 Index = 0; Index < 5; ++Index)
	{
		Results.Add(Client->Request(EVexelHttpVerb::Get, TEXT("/silent")).SendAndAwait());
	}
	ASSERT_TRUE(Server.WaitForRequests(5));
	FVexelHttpManager::Shutdown();
	const auto Collected = Await(VexelTaskCollectAll(Results));
	for (const FResponse& Response : Collected.GetValue())
	{
		EXPECT_TRUE(Response.GetError().IsA<FVexelError_HttpCancelled>());
	}
	EXPECT_TRUE(Get(TEXT("/good")).HasValue());
}

TEST(HttpAtTheEnd, RequestCompletesAlsoWhenTheWorkersAreGone)
{
	FScriptedHttpServer Server;
	Server.Answer("/silent", FScriptedAnswer().Stall());
	FVexelHttp Client{FVexelHttpClientConfig(Server.GetUrl())};
	const TVexelTaskResult<TSharedRef<FVexelHttpResponse>> Result = Client.Request(EVexelHttpVerb::Get, TEXT("/silent")).SendAndAwait();
	FVexelHttpManager::Shutdown();
	ASSERT_TRUE(Result.IsComplete());
	EXPECT_TRUE(Result.Value().GetError().IsA<FVexelError_HttpCancelled>());
}
