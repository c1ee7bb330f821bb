// The XML import tab: the addressed documents without a note, their
// colours and selection, the forced download, ignoring, and the stops of
// note generation before the mapping form.
#include "incoming/U_HistoricoManifesto.h"
#include "incoming/tests/DocumentosDestinadosTest.h"

using namespace vorta;

namespace {

using ImportacaoXmlTest = DocumentosDestinadosTest;

TEST_F(ImportacaoXmlTest, ListsTheCompanysDocumentsOfThePeriodThatHaveNoNote) {
  Insere({1});
  Insere({2, "CTE", "AUTORIZADA", "S", "S",
          "<cteProc versao=\"3.00\"><CTe><infCte><vPrest><vTPrest>150.25</vTPrest></vPrest>"
          "</infCte></CTe></cteProc>",
          1, "NULL"});
  Insere({3});
  Insere({4, "NFE", "AUTORIZADA", "S", "S", kNFe40, 2});
  Insere({5});
  db.exec("UPDATE VORTA_FIS.MDE_CONSULTARETORNO SET DHEMI = :D WHERE ID_MDECONSULTARETORNO = 5",
          {{"D", Variant(TDateTime(kHoje - 30))}});
  Insere({6});
  db.exec(
      "UPDATE VORTA_FIS.MDE_CONSULTARETORNO SET IGNORAR_IMPORTACAO = 1 WHERE "
      "ID_MDECONSULTARETORNO = 6");
  // A note of another company with the key hides the document too.
  InsereNota(
      {1, 301, "A", kHoje, kBoiGordo, 2, kCompra, {{"CHAVE_ACESSO_NFE", "'" + ChaveDe(3) + "'"}}});
  Evento(1, "2", 1);
  Evento(1, "1", 2);
  AbreAba();
  EXPECT_EQ(Listados(), (std::vector<int>{2, 1}));
  TQuery* q = lista->Q_ImportaXML;
  ASSERT_TRUE(q->Locate("ID_MDECONSULTARETORNO", Variant(2)));
  EXPECT_DOUBLE_EQ(q->FieldByName("VALORTOTAL")->AsFloat(), 150.25);
  EXPECT_EQ(q->FieldByName("MDE")->AsString(), "Não");
  // The CNPJ the authority sends as digits finds supplier 50, typed with dots.
  EXPECT_EQ(q->FieldByName("CODIGO_CLIENTE_FORNECEDOR")->AsInteger(), kBoiGordo);
  EXPECT_EQ(q->FieldByName("NOMEEMITENTE")->AsString(), "FRIGORIFICO BOI GORDO");
  ASSERT_TRUE(q->Locate("ID_MDECONSULTARETORNO", Variant(1)));
  EXPECT_EQ(q->FieldByName("MDE")->AsString(), "Sim/Confirmado");
  EXPECT_EQ(q->FieldByName("MDEDESCRICAO")->AsString(), "Confirmação da Operação");
  lista->cbExibiDocumentosImportacaoXmllgnorada->userClick();
  EXPECT_EQ(Listados(), (std::vector<int>{6}));
  EXPECT_TRUE(lista->btnDesfazerIgnorarImportacao->Visible());
  EXPECT_FALSE(lista->btnIgnorarImportacao->Visible());
  ui.expectDlg(mtConfirmation,
               "Deseja realmente desmarcar esse documento como \"Importação de XML ignorada\"?")
      .reply(mrYes);
  lista->btnDesfazerIgnorarImportacao->userClick();
  EXPECT_TRUE(Listados().empty());
  lista->cbExibiDocumentosImportacaoXmllgnorada->userClick();
  EXPECT_EQ(Listados(), (std::vector<int>{6, 2, 1}));
}

// Coming back to the tab searches again only when its list is empty, so
// the documents the clerk was working on stay as they were.
TEST_F(ImportacaoXmlTest, ComingBackToTheTabKeepsItsListUnlessItIsEmpty) {
  AbreAba();
  ASSERT_TRUE(Listados().empty());
  Insere({1});
  lista->pgPrincipal->userSelect(lista->tsNotasEntrada);
  lista->pgPrincipal->userSelect(lista->tsImportacaoXML);
  EXPECT_EQ(Listados(), (std::vector<int>{1}));
  Insere({2});
  lista->pgPrincipal->userSelect(lista->tsNotasEntrada);
  lista->pgPrincipal->userSelect(lista->tsImportacaoXML);
  EXPECT_EQ(Listados(), (std::vector<int>{1}));
}

TEST_F(ImportacaoXmlTest, RowsTakeTheColourOfTheirManifestAndDownload) {
  struct Caso {
    const char* situacao;
    const char* baixado;
    const char* ciencia;
    const char* evento;
    TColor cor;
    bool riscada;
  };
  const Caso casos[] = {
      {"AUTORIZADA", "N", "N", nullptr, clRed, false},
      {"AUTORIZADA", "N", "S", "2", clFuchsia, false},
      {"AUTORIZADA", "N", "S", "1", clGreen, false},
      {"AUTORIZADA", "N", "S", "OR", clBlack, false},
      {"AUTORIZADA", "S", "S", "CC", clBlue, false},
      {"AUTORIZADA", "S", "N", "2", clRed, false},
      {"CANCELADA", "S", "S", "1", clBlack, true},
  };
  int id = 0;
  for (const Caso& c : casos) {
    ++id;
    Insere({id, "NFE", c.situacao, c.baixado, c.ciencia});
    if (c.evento) Evento(id, c.evento, id);
  }
  AbreAba();
  auto* v = lista->view_ImportacaoXml;
  auto* coluna = v->GetColumnByFieldName("CHAVE");
  v->SetFocusedRowIndex(Linha(1));
  id = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(++id);
    if (id == 1) continue;  // the focused row
    TcxCellStyle s = v->CellStyle(Linha(id), coluna);
    EXPECT_EQ(s.TextColor, c.cor);
    EXPECT_EQ(s.StrikeOut, c.riscada);
  }
  EXPECT_EQ(v->CellStyle(Linha(1), coluna).TextColor, clWhite);
  // Only a row with a manifestation shows the history's button in its "MDe" cell.
  auto* mde = v->GetColumnByFieldName("MDEDESCRICAO");
  EXPECT_THROW(v->userClickCellButton(Linha(1), mde), ScriptFailure);
  bool aberto = false;
  ui.onModal<TF_HistoricoManifesto>([&](TF_HistoricoManifesto& h) {
    aberto = true;
    EXPECT_FALSE(h.B_Grava->Visible());
    h.B_Sair->userClick();
  });
  v->userClickCellButton(Linha(2), mde);
  EXPECT_TRUE(aberto);
}

TEST_F(ImportacaoXmlTest, NFeAndCTeAreNotSelectedTogether) {
  Insere({1});
  Insere({2, "CTE"});
  AbreAba();
  Marca(1);
  Marca(2);
  EXPECT_EQ(lista->QuantidadeSelecionada(), 1);
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"Não é permitido selecionar NF-e e CTe simultaneamente!"}));
  // Selecting all does not look at the kinds.
  lista->b_SelecionarTodos->userClick();
  EXPECT_EQ(lista->QuantidadeSelecionada(), 2);
  lista->b_InverterSelecao->userClick();
  EXPECT_EQ(lista->QuantidadeSelecionada(), 0);
}

TEST_F(ImportacaoXmlTest, GenerationTakesAtMostTenAuthorisedDocuments) {
  for (int id = 1; id <= 12; ++id) Insere({id, "NFE", id == 12 ? "CANCELADA" : "AUTORIZADA"});
  AbreAba();
  lista->b_importa_nota->userClick();
  EXPECT_EQ(Log(),
            (std::vector<std::string>{"Nenhuma nota foi selecionada para gerar a entrada!"}));
  lista->b_SelecionarTodos->userClick();
  lista->redtResultado->Clear();
  lista->b_importa_nota->userClick();
  EXPECT_EQ(
      Log(),
      (std::vector<std::string>{"Não é permitido selecionar mais que 10 notas simultaneamente!"}));
  // Ten authorised ones pass (the cancelled twelfth is not counted).
  Marca(11);
  EXPECT_EQ(lista->QuantidadeSelecionadaAutorizada(), 10);
}

// Each document that cannot become a note says why in the log; one that
// reaches the mapping form stops there when its text is no document of the
// published layout.
TEST_F(ImportacaoXmlTest, EachDocumentThatCannotBecomeANoteSaysWhy) {
  ParametrosXml();
  Insere({1, "NFE", "AUTORIZADA", "N", "S", ""});
  Insere({2});
  Evento(2, "X", 1);
  Insere({3, "CTE", "AUTORIZADA", "S", "S", "<cteProc versao=\"2.00\"/>"});
  Insere({4, "NFE", "AUTORIZADA", "S", "S", "<nfeProc versao=\"3.10\"/>"});
  Insere({5, "NFE", "AUTORIZADA", "S", "S",
          "<nfeProc versao=\"3.10\"><NFe><infNFe versao=\"4.00\"/></NFe></nfeProc>"});
  AbreAba();
  struct Caso {
    std::vector<int> marcados;
    std::vector<std::string> log;
  };
  const std::string k1 = ChaveDe(1), k2 = ChaveDe(2), k3 = ChaveDe(3), k4 = ChaveDe(4),
                    k5 = ChaveDe(5);
  const Caso casos[] = {
      // The grid lists 2 before 1. The download asked for 1 runs over every
      // selected document and starts the log afresh.
      {{1, 2},
       {"Conectado no e-Doc (http://xmldb.local:8080). CNPJ: 11222333000181",
        "XML exportado com sucesso!", "Solicitando XML a Sefaz da chave'" + k1 + "'. Aguarde...",
        "Nenhum documento Encontrado.",
        "Pelo menos um XML foi recebido, atualize a pesquisa (F3), e importe Notas de Entrada.",
        "XML não encontrado! Chave de acesso: " + k1,
        "Não foi gerado Entrada para a Chave de acesso: " + k1}},
      {{3},
       {"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe!",
        "Erro ao importar XML: Operation aborted - Chave de Acesso: " + k3}},
      {{4},
       {"Versão de XML não suportada! Apenas permitida versão 4.00 do layout da NFe! Chave de "
        "Acesso: " +
            k4,
        "Erro ao importar XML: Operation aborted - Chave de Acesso: " + k4}},
      {{5},
       {"Erro ao importar XML: O XML não está no namespace do layout publicado "
        "(http://www.portalfiscal.inf.br/nfe). - Chave de Acesso: " +
        k5}},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.marcados.front());
    lista->btnLocalizaClick(nullptr);
    for (int id : c.marcados) Marca(id);
    lista->b_importa_nota->userClick();
    EXPECT_EQ(Log(), c.log);
  }
}

// A stored document that is hostile or broken stops at the binding, with
// its line in the log, before the mapping screen opens or anything is
// written.
TEST_F(ImportacaoXmlTest, AHostileStoredDocumentIsRefusedAndWritesNothing) {
  const std::string nfe =
      "<nfeProc xmlns=\"http://www.portalfiscal.inf.br/nfe\" versao=\"4.00\"><NFe>"
      "<infNFe versao=\"4.00\" Id=\"NFe1\"><emit><xNome>&d;</xNome></emit></infNFe></NFe>"
      "</nfeProc>";
  struct Caso {
    std::string xml, mensagem;
  } const casos[] = {
      {"<?xml version=\"1.0\"?><!DOCTYPE nfeProc [<!ENTITY a \"haha\">"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;\"><!ENTITY d \"&b;&b;&b;&b;&b;&b;&b;&b;\">]>" +
           nfe,
       "DOCTYPE"},
      {"<!DOCTYPE nfeProc [<!ENTITY d SYSTEM \"file:///etc/passwd\">]>" + nfe, "DOCTYPE"},
      {nfe.substr(0, nfe.size() / 2), "XML mal formado"},
  };
  int id = 0;
  for (const Caso& c : casos) Insere({++id, "NFE", "AUTORIZADA", "S", "S", c.xml});
  AbreAba();
  id = 0;
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.xml);
    lista->btnLocalizaClick(nullptr);
    Marca(++id);
    lista->b_importa_nota->userClick();
    const std::vector<std::string> log = Log();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("Erro ao importar XML: ", 0), 0u) << log[0];
    EXPECT_NE(log[0].find(c.mensagem), std::string::npos) << log[0];
    EXPECT_NE(log[0].find("Chave de Acesso: " + ChaveDe(id)), std::string::npos) << log[0];
  }
  EXPECT_EQ(db.count("VORTA_MAT.NOTA_ENTRADA"), 0);
  EXPECT_EQ(db.count("VORTA_MAT.MATERIAL_FORNECEDOR"), 0);
  EXPECT_EQ(Listados().size(), 3u);
}

TEST_F(ImportacaoXmlTest, TheXmlServerMustBeConfiguredBeforeADownload) {
  Insere({1, "NFE", "AUTORIZADA", "N", "S", ""});
  db.exec(
      "INSERT INTO VORTA_NFE.PARAMETROS (CODIGO_EMPRESA, XML_HOST, XML_PORTA, XML_USUARIO, "
      "EDOC_DELIMITADOR) VALUES (1, 'https://xml.local', 443, 'xml', '|')");
  AbreAba();
  Marca(1);
  Application().Dispatch([this] { lista->b_downloadClick(nullptr); });
  EXPECT_EQ(Log(), (std::vector<std::string>{"Atenção! Grupo não configurado!",
                                             "Atenção! Senha não configurada!"}));
  auto erros = takeErrors();
  ASSERT_EQ(erros.size(), 1u);
  EXPECT_EQ(erros[0].Raw, "Atenção! Host não configurado para CNPJ 11222333000181");
  db.exec("UPDATE VORTA_NFE.PARAMETROS SET XML_GRUPO = '1', XML_SENHA = 'segredo'");
  Application().Dispatch([this] { lista->b_downloadClick(nullptr); });
  ASSERT_FALSE(Log().empty());
  EXPECT_EQ(Log()[0], "Conectado no e-Doc (https://xml.local:443). CNPJ: 11222333000181");
  EXPECT_EQ(lista->ServerURL, "https://xml.local:443");
  // The password is the company's secret: it is never written in the log.
  for (const std::string& linha : Log()) EXPECT_EQ(linha.find("segredo"), std::string::npos);
}

}  // namespace
