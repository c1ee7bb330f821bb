// The freight-service screen: what it shows of a romaneio, sending it as a
// load, the situation refresh and the integration log.
#include <gtest/gtest.h>

#include "freight_soap/tests/MultiCTeTest.h"
#include "platform/core/Text.h"
#include "platform/net/Http.h"
#include "platform/net/Xml.h"

using namespace vorta;

namespace {

using Plataforma = PlataformaFretesStandIn;

// The text of the first element of that local name in a request.
std::string Elemento(const std::string& xml, const std::string& nome) {
  XmlNode n = XmlDocument::Parse(xml).Root().Find(nome);
  return n ? n.Text() : std::string("<ausente>");
}

TEST_F(MultiCTeTest, ARomaneioNeverSentWaitsForItsFirstSend) {
  AbreTela();
  EXPECT_EQ(tela->edtSituacaoCarga->Text(), "Aguardando Envio");
  EXPECT_EQ(tela->edtMDFeSituacao->Text(), "Não Emitido");
  EXPECT_EQ(tela->edtTransportador->Text(), "1 - TRANSPORTES MINAS");
  EXPECT_EQ(tela->edtPlaca->Text(), "ABC1D23");
  EXPECT_EQ(tela->btnEnviarNFe->Caption, "Envia");
  EXPECT_TRUE(tela->btnEnviarNFe->Enabled());
  for (TButton* b : {tela->btnResolveNFe, tela->btnCancelaNFe, tela->btnVisualizaCTe,
                     tela->btnImprimeCTe, tela->btnVisualizaMDFe, tela->btnImprimeMDFe})
    EXPECT_FALSE(b->Enabled()) << b->Name();
  TQuery* n = tela->Q_NotasFiscais;
  ASSERT_EQ(n->RecordCount(), 2);
  n->First();
  EXPECT_EQ(n->FieldByName("CTE_INTEGRADO")->AsString(), "NÃO");
  EXPECT_EQ(n->FieldByName("TOTAL_NAO_INTEGRADO")->AsInteger(), 2);
  EXPECT_EQ(n->FieldByName("TOTAL_KM")->AsInteger(), 320);
  EXPECT_EQ(n->FieldByName("NOME_MOTORISTA")->AsString(), "JOSE DA SILVA");
  EXPECT_EQ(n->FieldByName("LOGRADOURO_DEST")->AsString(), "RUA DO ACOUGUE");
  EXPECT_EQ(tela->QuantidadeSelecionada(), 0);
}

TEST_F(MultiCTeTest, TheNotesOfOrdersTheRomaneioRedeliversAreItsToo) {
  // Notes 1003 and 1004 went on romaneio 11; only 1003's order comes back on
  // romaneio 10, and the control of 1004's order is still open.
  Nota(1003, 703);
  Nota(1004, 704);
  db.exec(
      "UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_ROMANEIO = 11 WHERE NOTA_SAIDA IN (1003, "
      "1004)");
  db.exec(
      "INSERT INTO VORTA_VEN.CONTROLE_PEDIDO_ENTREGAS (ID_CONTROLE_PEDIDO_ENTREGAS, "
      "SEQUENCIAL_PEDIDO, SEQUENCIAL_ROMANEIO_REENTREGA, SITUACAO) VALUES (1, 703, 10, 'F'), "
      "(2, 704, 10, 'A')");
  AbreTela();
  std::vector<int> numeros;
  TQuery* n = tela->Q_NotasFiscais;
  for (n->First(); !n->Eof(); n->Next())
    numeros.push_back(n->FieldByName("NUMERO_DOCUMENTO")->AsInteger());
  EXPECT_EQ(numeros, (std::vector<int>{1001, 1002, 1003}));
}

TEST_F(MultiCTeTest, SendingMakesOneLoadAndOnlyTheLastNoteClosesIt) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  auto envios = plataforma.Requisicoes("AdicionarCarga");
  ASSERT_EQ(envios.size(), 2u);
  EXPECT_EQ(Elemento(envios[0].Corpo, "FecharCargaAutomaticamente"), "false");
  EXPECT_EQ(Elemento(envios[1].Corpo, "FecharCargaAutomaticamente"), "true");
  EXPECT_EQ(Elemento(envios[0].Corpo, "NumeroPedidoEmbarcador"), "701");
  EXPECT_EQ(Elemento(envios[1].Corpo, "NumeroCarga"), "10");
  // SOAP 1.1, whatever the transport asked for.
  EXPECT_EQ(envios[0].ContentType, "text/xml; charset=utf-8");
  EXPECT_EQ(envios[0].SoapAction, "\"http://tempuri.org/ICargas/AdicionarCarga\"");
  auto cargas = plataforma.Cargas();
  ASSERT_EQ(cargas.size(), 1u);
  EXPECT_TRUE(cargas[0].Fechada);
  const std::string carga = std::to_string(cargas[0].Protocolo);
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MIN(PROTOCOLO_INTEGRACAO_CARGA) || ':' || "
                  "SUM(INTEGRADO) FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_ROMANEIO = 10"),
            "2:" + carga + ":0");
  EXPECT_EQ(Texto("SELECT PROTOCOLO_INTEGRACAO || ':' || SITUACAO_CARGA_MULTICTE FROM "
                  "VORTA_VEN.ROMANEIO_MULTICTE"),
            carga + ":AgNFe");
  // The screen shows the platform's situation and offers to resend.
  EXPECT_EQ(tela->edtSituacaoCarga->Text(), "Aguardando NFe");
  EXPECT_EQ(tela->btnEnviarNFe->Caption, "Reenvia");
  EXPECT_TRUE(tela->btnResolveNFe->Enabled());
  EXPECT_NE(TextoProgresso().find("NFe: 1002 adicionada a carga com sucesso!"), std::string::npos)
      << TextoProgresso();
  // Each send is logged concluded under its note; the situation query is
  // not logged at all.
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MIN(SITUACAO) || ':' || MAX(RESOLVE_INTEGRACAO) FROM "
                  "VORTA_MAT.INTEGRACAO_LOG WHERE ID_INTEGRACAO_RECURSO = 91"),
            "2:Integração Concluída:0");
  EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG"), 2);
  EXPECT_EQ(Texto("SELECT MIN(CHAVE) FROM VORTA_MAT.INTEGRACAO_LOG"), "501");
}

TEST_F(MultiCTeTest, TwoNotesOfOneOrderShareItsLinkRow) {
  Nota(1003, 799);
  db.exec("UPDATE VORTA_MAT.NOTA_SAIDA SET SEQUENCIAL_PEDIDO = 701 WHERE NOTA_SAIDA = 1003");
  db.exec("DELETE FROM VORTA_VEN.PEDIDO WHERE SEQUENCIAL_PEDIDO = 799");
  AbreTela();
  tela->btnEnviarNFe->userClick();
  auto envios = plataforma.Requisicoes("AdicionarCarga");
  ASSERT_EQ(envios.size(), 3u);
  EXPECT_EQ(Elemento(envios[2].Corpo, "FecharCargaAutomaticamente"), "true");
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_VEN.ITEM_MULTICTE WHERE SEQUENCIAL_PEDIDO = 701"),
            "1");
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_MULTICTE"), 2);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_MULTICTE"), 1);
}

TEST_F(MultiCTeTest, TheLoadCarriesTheNoteTheCompanyTheCarrierAndTheVehicles) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  const std::string req = plataforma.Requisicoes("AdicionarCarga").at(0).Corpo;
  XmlNode carga = XmlDocument::Parse(req).Root().Find("cargaIntegracao");
  struct Caso {
    const char* caminho;  // element names, "/" between
    const char* valor;
  };
  const Caso casos[] = {
      {"Destinatario/CPFCNPJ", "22.333.444/0001-55"},
      {"Destinatario/Endereco/Cidade/IBGE", "3170107"},
      {"Destinatario/Endereco/Logradouro", "RUA DO ACOUGUE"},
      {"Destinatario/TipoPessoa", "Juridica"},
      {"Destinatario/ClienteExterior", "false"},
      {"Destinatario/CodigoAtividade", "3"},
      {"Filial/CodigoIntegracao", "77"},
      {"Motoristas/Motorista/CPF", "529.982.247-25"},
      {"PesoBruto", "102.5"},
      {"Distancia", "320"},
      {"TipoPagamento", "Pago"},
      {"TipoTomador", "Remetente"},
      {"Remetente/CPFCNPJ", "11.222.333/0001-81"},
      {"Remetente/AtualizarEnderecoPessoa", "true"},
      {"Remetente/NomeFantasia", "FRIGORIFICO MODELO"},
      {"Produtos/Produto/CodigoProduto", "101"},
      {"Produtos/Produto/PesoUnitario", "1.02"},
      {"Produtos/Produto/CodigoGrupoProduto", "10"},
      {"Produtos/Produto/ProdutoLotes", ""},
      {"TipoOperacao/CodigoIntegracao", "FRIGO"},
      {"TipoCargaEmbarcador/CodigoIntegracao", "1"},
      {"TipoCargaEmbarcador/Descricao", "RESFRIADO"},
      {"TransportadoraEmitente/CNPJ", "33.444.555/0001-66"},
      {"TransportadoraEmitente/LiberacaoParaPagamentoAutomatico", "true"},
      {"TransportadoraEmitente/Endereco/Cidade/IBGE", "3106200"},
      {"Veiculo/Placa", "ABC1D23"},
      {"Veiculo/TipoRodado", "Truck"},
      {"Veiculo/TipoCarroceria", "FechadaBau"},
      {"Veiculo/TipoPropriedadeVeiculo", "Terceiros"},
      // With a trailer the main vehicle carries the trailer's model.
      {"Veiculo/ModeloVeicular/CodigoIntegracao", "6"},
      {"Veiculo/ModeloVeicular/TipoModeloVeicular", "Reboque"},
      {"Veiculo/Reboques/Veiculo/Placa", "CAR1A11"},
      {"Veiculo/Reboques/Veiculo/TipoCarroceria", "Sider"},
      {"Veiculo/Reboques/Veiculo/TipoVeiculo", "Reboque"},
      {"ModeloVeicular/CodigoIntegracao", "6"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.caminho);
    XmlNode n = carga;
    std::string resto = c.caminho;
    while (n && !resto.empty()) {
      const size_t barra = resto.find('/');
      n = n.Child(resto.substr(0, barra));
      resto = barra == std::string::npos ? "" : resto.substr(barra + 1);
    }
    ASSERT_TRUE(n) << req;
    EXPECT_EQ(n.Text(), c.valor);
  }
  // What the screen does not fill is not sent: no password of a contract,
  // no member it left unassigned.
  for (const char* ausente :
       {"SenhaCertificado", "SenhaAgendamentoEntrega", "Adicional1", "Averbacao", "CTes"})
    EXPECT_EQ(req.find(std::string(":") + ausente), std::string::npos) << ausente;
}

TEST_F(MultiCTeTest, TheTokenTravelsInItsHeaderAndNeverReachesTheLog) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  const std::string req = plataforma.Requisicoes("AdicionarCarga").at(0).Corpo;
  EXPECT_NE(req.find("<SOAP-ENV:Header><Token xmlns=\"Token\">segr&amp;do&lt;token&gt;</Token>"),
            std::string::npos)
      << req;
  EXPECT_EQ(req.substr(req.size() - 2), "\r\n");
  const std::string envio =
      Texto("SELECT JSON_ENVIO FROM VORTA_MAT.INTEGRACAO_LOG WHERE ROWNUM = 1");
  EXPECT_NE(envio.find("<Token xmlns=\"Token\"></Token>"), std::string::npos) << envio;
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM VORTA_MAT.INTEGRACAO_LOG WHERE JSON_ENVIO LIKE "
                  "'%segr%' OR JSON_RETORNO LIKE '%segr%'"),
            "0");
  // A wrong token is the platform's refusal, told in the panel.
  db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET TOKEN = 'outro'");
  tela->B_Localiza->userClick();
  tela->btnEnviarNFe->userClick();
  EXPECT_NE(TextoProgresso().find("Código Retorno: 401 Mensagem: Token de acesso inválido."),
            std::string::npos)
      << TextoProgresso();
}

TEST_F(MultiCTeTest, TheRequestRewriteGivesTheProductsAndDriversTheirNamespaces) {
  AbreTela();
  std::string req =
      "<a><SOAP-ENV:Token>x</SOAP-ENV:Token><Produto>1</Produto><Produto>2"
      "</Produto><q:Motorista>3</q:Motorista></a>";
  tela->httpRioBeforeExecute("AdicionarCarga", req);
  EXPECT_EQ(req,
            "<a><Token xmlns=\"Token\">x</Token>"
            "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/"
            "Dominio.ObjetosDeValor.Embarcador.Pedido\">1</Produto>"
            "<Produto xmlns=\"http://schemas.datacontract.org/2004/07/"
            "Dominio.ObjetosDeValor.Embarcador.Pedido\">2</Produto>"
            "<q:Motorista>3</q:Motorista></a>\r\n");
  EXPECT_EQ(tela->FXMLRequest, req);
}

TEST_F(MultiCTeTest, NotesInTypingOrProcessingBlockTheSendAndCancelledOnesAreLeftOut) {
  Nota(1003, 703, "C");
  AbreTela();
  tela->btnEnviarNFe->userClick();
  auto envios = plataforma.Requisicoes("AdicionarCarga");
  ASSERT_EQ(envios.size(), 2u);  // not the cancelled one
  // Nor is it counted among those the send must still make: the last
  // authorised note closes the load, which is stored and refreshed.
  EXPECT_EQ(Elemento(envios[0].Corpo, "FecharCargaAutomaticamente"), "false");
  EXPECT_EQ(Elemento(envios[1].Corpo, "FecharCargaAutomaticamente"), "true");
  EXPECT_NE(Texto("SELECT NVL(MAX(PROTOCOLO_INTEGRACAO), '-') FROM VORTA_VEN.ROMANEIO_MULTICTE"),
            "-");
  EXPECT_EQ(tela->btnEnviarNFe->Caption, "Reenvia");
  EXPECT_TRUE(tela->btnResolveNFe->Enabled());
  db.exec("UPDATE VORTA_NFE.NOTA_FISCAL SET SITUACAO = 'P' WHERE ID_NOTA_FISCAL = 502");
  tela->B_Localiza->userClick();
  tela->btnEnviarNFe->userClick();
  EXPECT_EQ(plataforma.Requisicoes("AdicionarCarga").size(), 2u);
  EXPECT_NE(TextoProgresso().find("Existe(m) Nota(s) com a situação \""), std::string::npos)
      << TextoProgresso();
  EXPECT_NE(TextoProgresso().find("Erro no reenvio da Carga. (\r\n"), std::string::npos)
      << TextoProgresso();
}

TEST_F(MultiCTeTest, WithoutItsCarrierTheSendStopsAtTheFirstNoteAndSaysWhy) {
  db.exec("UPDATE VORTA_VEN.ROMANEIO SET SEQUENCIAL_TRANSPORTADORA = 99");
  AbreTela();
  tela->btnEnviarNFe->userClick();
  EXPECT_TRUE(plataforma.Requisicoes("AdicionarCarga").empty());
  EXPECT_NE(TextoProgresso().find(" \nErro no envio da Carga. (\r\nErro na geração do "
                                  "Transportadora. (\r\nTransportadora não informada ou não "
                                  "localizada.))\n"),
            std::string::npos)
      << TextoProgresso();
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_MULTICTE"), 0);
  EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_MULTICTE"), 0);
  EXPECT_EQ(tela->btnEnviarNFe->Caption, "Envia");
}

TEST_F(MultiCTeTest, TheSendChecksTheConfigurationFirst) {
  struct Caso {
    const char* sql;
    std::string erro;
  };
  const Caso casos[] = {
      {"UPDATE VORTA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = NULL",
       "Processo abortado! É necessário configurar a API de Integração Multi CTe."},
      {"UPDATE VORTA_VEN.PARAMETROS SET CODIGO_FILIAL_INTEG_MULTI_CTE = 0",
       "Processo abortado! É necessário configurar o Código Filial da Integração Multi CTe."},
      {"UPDATE VORTA_MAT.INTEGRACAO_API SET TOKEN = NULL",
       "Processo abortado! É necessário configurar o Token de Integração Multi CTe na API MULTI "
       "CTE."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.erro);
    db.exec("BEGIN NULL; END;");
    auto antes = db.value("SELECT URL FROM VORTA_MAT.INTEGRACAO_API");
    db.exec(c.sql);
    AbreTela();
    tela->btnEnviarNFe->userClick();
    EXPECT_NE(TextoProgresso().find(c.erro), std::string::npos) << TextoProgresso();
    EXPECT_TRUE(plataforma.Requisicoes("AdicionarCarga").empty());
    // The situation refresh that follows fails too, without the API, and
    // says nothing: the refusal is the one message.
    EXPECT_EQ(TextoProgresso().find("Erro na atualização da situação da Carga."), std::string::npos)
        << TextoProgresso();
    tela->Free();
    db.exec(
        "UPDATE VORTA_VEN.PARAMETROS SET ID_INTEGRACAO_API_MULTI_CTE = 9, "
        "CODIGO_FILIAL_INTEG_MULTI_CTE = 77 WHERE CODIGO_EMPRESA = 1");
    db.exec("UPDATE VORTA_MAT.INTEGRACAO_API SET TOKEN = :T", {{"T", Variant(kTokenMultiCTe)}});
  }
}

// What the platform answers wrongly is told in the panel; the romaneio's
// link rows stay as they were.
TEST_F(MultiCTeTest, ABadAnswerIsShownAndLeavesTheRowsAsTheyWere) {
  struct Caso {
    const char* nome;
    Plataforma::Comportamento resposta;
    std::string erro;
    bool logPendente;
  };
  const Caso casos[] = {
      {"código recusado", Plataforma::Codigo(403, "Filial sem permissão"),
       "Código Retorno: 403 Mensagem: Filial sem permissão", true},
      {"falha SOAP", Plataforma::Falha("Erro interno do serviço"), "Erro interno do serviço",
       false},
      {"XML quebrado", Plataforma::Corpo("<s:Envelope><s:Body>"), "XML inválido", false},
      {"sem o objeto", Plataforma::SemObjeto(),
       "A resposta de AdicionarCarga não trouxe o Objeto esperado.", false},
      {"sem resposta", Plataforma::Atraso(std::chrono::milliseconds(1500)), " - URL:", false},
  };
  // The transport gives up after a second.
  SetHttpTransport([](const HttpRequest& r) {
    HttpRequest curto = r;
    curto.TimeoutSeconds = 1;
    return HttpSendReal(curto);
  });
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    plataforma.Programa("AdicionarCarga", c.resposta);
    AbreTela();
    tela->btnEnviarNFe->userClick();
    EXPECT_NE(TextoProgresso().find("Erro no envio da Carga. (\r\n"), std::string::npos)
        << TextoProgresso();
    EXPECT_NE(TextoProgresso().find(c.erro), std::string::npos) << TextoProgresso();
    EXPECT_EQ(db.count("VORTA_VEN.ITEM_MULTICTE"), 0);
    EXPECT_EQ(db.count("VORTA_VEN.ROMANEIO_MULTICTE"), 0);
    EXPECT_EQ(db.count("VORTA_MAT.INTEGRACAO_LOG", "RESOLVE_INTEGRACAO = 1"),
              c.logPendente ? 1 : 0);
    EXPECT_EQ(tela->btnEnviarNFe->Caption, "Envia");
    tela->Free();
    db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_LOG");
  }
  SetHttpTransport(nullptr);
}

TEST_F(MultiCTeTest, FailedSendsOfANoteKeepOnePendingRowThatTheNextSuccessConcludes) {
  plataforma.Programa("AdicionarCarga", Plataforma::Codigo(400, "Peso inválido"));
  AbreTela();
  tela->btnEnviarNFe->userClick();
  plataforma.Programa("AdicionarCarga", Plataforma::Codigo(400, "Peso ainda inválido"));
  tela->btnEnviarNFe->userClick();
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MAX(MENSAGEM_RETORNO) FROM VORTA_MAT.INTEGRACAO_LOG"),
            "1:400 - Peso ainda inválido");
  EXPECT_EQ(Texto("SELECT IDENTIFICADOR FROM VORTA_MAT.INTEGRACAO_LOG"),
            "Adicionar Cargar: Romaneio(10) Nota Fiscal (1001) )");
  tela->btnEnviarNFe->userClick();
  EXPECT_EQ(Texto("SELECT COUNT(*) || ':' || MAX(SITUACAO) FROM VORTA_MAT.INTEGRACAO_LOG WHERE "
                  "CHAVE = '501'"),
            "1:Integração Concluída");
  EXPECT_EQ(Texto("SELECT MENSAGEM_RETORNO FROM VORTA_MAT.INTEGRACAO_LOG WHERE CHAVE = '501'"),
            "Integração realizada com sucesso!");
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_MULTICTE"), 2);
}

TEST_F(MultiCTeTest, AResourceMissingFromTheRegistryIsToldAndTheSendGoesOn) {
  db.exec("DELETE FROM VORTA_MAT.INTEGRACAO_RECURSO WHERE ID_INTEGRACAO_RECURSO = 91");
  AbreTela();
  tela->btnEnviarNFe->userClick();
  EXPECT_NE(TextoProgresso().find("Erro na Geração do Log. (\r\nNão foi possível gerar log do "
                                  "recurso:AdicionarCarga. Verifique se está cadastrado no Console "
                                  "de Integração.\r\n)"),
            std::string::npos)
      << TextoProgresso();
  EXPECT_EQ(db.count("VORTA_VEN.ITEM_MULTICTE"), 2);
}

TEST_F(MultiCTeTest, AResendSendsEveryNoteAgainAndCannotCloseTheLoadTwice) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  tela->btnEnviarNFe->userClick();  // "Reenvia"
  auto envios = plataforma.Requisicoes("AdicionarCarga");
  ASSERT_EQ(envios.size(), 4u);
  // Every note is integrated 0 still, so the count starts at 2 again.
  EXPECT_EQ(Elemento(envios[3].Corpo, "FecharCargaAutomaticamente"), "true");
  EXPECT_NE(TextoProgresso().find("Preparando o reenvio da NFe: 1001"), std::string::npos);
  // Once every note is integrated, a resend closes nothing.
  db.exec("UPDATE VORTA_VEN.ITEM_MULTICTE SET INTEGRADO = 1");
  tela->B_Localiza->userClick();
  tela->btnEnviarNFe->userClick();
  envios = plataforma.Requisicoes("AdicionarCarga");
  ASSERT_EQ(envios.size(), 6u);
  EXPECT_EQ(Elemento(envios[5].Corpo, "FecharCargaAutomaticamente"), "false");
}

TEST_F(MultiCTeTest, ARefreshThatBringsNoSituationKeepsTheStoredOne) {
  AbreTela();
  tela->btnEnviarNFe->userClick();
  plataforma.Programa(
      "BuscarSituacaoCarga",
      Plataforma::Corpo(std::string("<s:Envelope xmlns:s=\"http://schemas.xmlsoap.org/"
                                    "soap/envelope/\"><s:Body><BuscarSituacaoCargaResponse "
                                    "xmlns=\"http://tempuri.org/\"><BuscarSituacaoCargaResult>"
                                    "<CodigoMensagem>200</CodigoMensagem><Objeto/>"
                                    "</BuscarSituacaoCargaResult></BuscarSituacaoCargaResponse>"
                                    "</s:Body></s:Envelope>")));
  tela->AtualizaSituacaoCarga(tela->Q_Romaneio->FieldByName("PROTOCOLO_INTEGRACAO")->Value());
  EXPECT_EQ(Texto("SELECT SITUACAO_CARGA_MULTICTE FROM VORTA_VEN.ROMANEIO_MULTICTE"), "AgNFe");
}

}  // namespace
