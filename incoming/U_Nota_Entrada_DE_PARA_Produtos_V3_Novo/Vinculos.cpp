// The documents an imported note settles: the supplier's purchase orders
// (and the cost spread of the materials they buy for direct application),
// returned-goods bulletins, cattle purchase orders, an expense contract's
// instalment and, item by item, the storage remittance an item returns.
#include <algorithm>
#include <cstdint>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasTextoNumero.h"
#include "incoming/ConstrucaoMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// The searches read their filters from VORTA.CLAUSULA_IN, so nothing the
// clerk or the document brings reaches their text; the linked orders are
// listed there too (ListaOrdensCompraXML).
constexpr int kChaveFiltro = 94;
// The searches write 94 and 95 as plain numbers inside their SQL, so changing either constant
// means changing those texts too. The second key lets the bulletin search hold the company apart
// from the client filed under the first.
constexpr int kChaveFiltro2 = 95;

// The order of that key with its commitment and payment terms: the
// condition of the purchase process's winning quotation, else the terms
// the order itself lists.
constexpr const char* kSqlOrdem = R"sql(
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA, O.CODIGO_EMPENHO, O.NUMERO_ORDEM,
       SUBSTR(NVL((SELECT MAX(CP.DESCRICAO)
                     FROM VORTA_MAT.COTACAO_COMPRA CC, VORTA_MAT.COTACAO_COMPRA_FORNECEDOR CF,
                          VORTA_MAT.CONDICAO_PAGAMENTO_COMPRA CP
                    WHERE CC.ANO_PROCESSO = O.ANO_PROCESSO
                      AND CC.NUMERO_PROCESSO = O.NUMERO_PROCESSO
                      AND CF.ID_COTACAO_COMPRA = CC.ID_COTACAO_COMPRA
                      AND CF.CODIGO_FORNECEDOR = O.CODIGO_FORNECEDOR
                      AND CP.ID_CONDICAO_PAGAMENTO_COMPRA = CF.ID_CONDICAO_PAGAMENTO_COMPRA),
                  VORTA_MAT.PKG_ORDEM_COMPRA.CONCATENA_FORMA_PAGAMENTO(O.NUMERO_ORDEM_COMPRA,
                                                                      O.ANO_ORDEM_COMPRA)),
              1, 40) PRAZO_PAGAMENTO
  FROM VORTA_MAT.ORDEM_COMPRA O
 WHERE O.NUMERO_ORDEM_COMPRA = :NUMERO_ORDEM_COMPRA
   AND O.ANO_ORDEM_COMPRA = :ANO_ORDEM_COMPRA
)sql";

// A null flag reads as 0, so a category demands an order only when the column holds 1.
constexpr const char* kSqlCategoriaExigeOrdem = R"sql(
SELECT NVL(OBRIGATORIO_ORDEM_COMPRA, 0) FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
)sql";

// CGC is fetched along with the code because the bulletin search also accepts clients whose
// CGC_MATRIZ equals it.
constexpr const char* kSqlClienteDoEmitente = R"sql(
SELECT CODIGO_CLIENTE, CGC FROM VORTA_FIN.CLIENTE WHERE ID_ENTIDADE = :ID_ENTIDADE
)sql";

// Key 94 is read twice here: its NUMERO as the client's code, and its CARACTER as the CGC that
// widens the search to clients sharing that head office. The NVL around OPERACAO keeps bulletins
// whose operation is null, which a bare <> 'R' would drop. A bulletin that already has an entry
// note is left out.
constexpr const char* kSqlPesquisaBoletins = R"sql(
SELECT /*PRG #1754*/ O.ID_BOLETIM_OCORRENCIA_DEV "Número", O.DATA "Data", O.SEQUENCIAL_PEDIDO "Pedido",
       CASE WHEN O.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END "Efetuar Devolução Física",
       C.CODIGO_CLIENTE "Código", C.RAZAO_SOCIAL "Cliente"
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV O, VORTA_FIN.CLIENTE C
 WHERE C.CODIGO_CLIENTE = O.CODIGO_CLIENTE
   AND O.CODIGO_CLIENTE IN (SELECT K.NUMERO FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 94
                            UNION
                            SELECT M.CODIGO_CLIENTE FROM VORTA_FIN.CLIENTE M
                             WHERE M.CGC_MATRIZ = (SELECT MIN(K.CARACTER) FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 94))
   AND NVL(O.NOTA_ENTRADA, 0) = 0
   AND NVL(O.OPERACAO, 'X') <> 'R'
   AND O.CODIGO_EMPRESA = (SELECT MIN(K.NUMERO) FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 95)
)sql";

// The join to the items means a bulletin without items returns no row, which is what the caller's
// refusal message reports. Several items, or several outgoing notes for the order, repeat the
// bulletin's row, and the caller reads just the first. The outer join keeps a bulletin whose order
// has no outgoing note, with NF null.
constexpr const char* kSqlBoletim = R"sql(
SELECT O.ID_BOLETIM_OCORRENCIA_DEV, O.DATA, O.SEQUENCIAL_PEDIDO,
       CASE WHEN O.GERA_RECEPCAO_FISICA = 1 THEN 'Sim' ELSE 'Não' END DESC_RECEPCAO_FISICA,
       N.NOTA_SAIDA NF,
       CASE O.OPERACAO WHEN 'I' THEN 'Integral' WHEN 'P' THEN 'Parcial' END TIPO_DEVOLUCAO
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV O, VORTA_VEN.BOLETIM_OCORRENCIA_DEV_ITEM I,
       VORTA_MAT.NOTA_SAIDA N
 WHERE O.ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND I.ID_BOLETIM_OCORRENCIA_DEV = O.ID_BOLETIM_OCORRENCIA_DEV
   AND N.SEQUENCIAL_PEDIDO (+) = O.SEQUENCIAL_PEDIDO
   AND NVL(O.OPERACAO, 'X') <> 'R'
)sql";

// This search takes no filter from CLAUSULA_IN: it offers the orders of all ranchers, newest
// first. An order with a null or zero total does not pass the VALOR_TOTAL test.
constexpr const char* kSqlPesquisaOrdensGado = R"sql(
SELECT O.ID_ORDEM_COMPRA_GADO "Número", TO_CHAR(O.VALOR_TOTAL, 'FM999G999G999D90') "Valor",
       PE.ID_PECUARISTA "Código", E.NOME "Pecuarista", P.DESCRICAO "Propriedade"
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O, VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_PEC.PECUARISTA PE,
       VORTA_VEN.ENTIDADE E
 WHERE P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
   AND PE.ID_PECUARISTA = P.ID_PECUARISTA
   AND E.ID_ENTIDADE = PE.ID_ENTIDADE
   AND O.VALOR_TOTAL > 0
 ORDER BY O.DATA_EMISSAO DESC
)sql";

// The same joins as the search, bound to one order. VALOR_TOTAL comes as a number here, not as
// formatted text, because the grid applies its own display format.
constexpr const char* kSqlOrdemGado = R"sql(
SELECT O.ID_ORDEM_COMPRA_GADO, E.NOME PECUARISTA, P.DESCRICAO PROPRIEDADE, O.VALOR_TOTAL
  FROM VORTA_PEC.ORDEM_COMPRA_GADO O, VORTA_PEC.PROPRIEDADE_RURAL P, VORTA_PEC.PECUARISTA PE,
       VORTA_VEN.ENTIDADE E
 WHERE O.ID_ORDEM_COMPRA_GADO = :ID_ORDEM_COMPRA_GADO
   AND P.ID_PROPRIEDADE_RURAL = O.ID_PROPRIEDADE_RURAL
   AND PE.ID_PECUARISTA = P.ID_PECUARISTA
   AND E.ID_ENTIDADE = PE.ID_ENTIDADE
)sql";

// A contract's pending value: its titles not settled and tied to no note.
constexpr const char* kSqlPesquisaContratos = R"sql(
SELECT C.ID_CONTRATO "Contrato", C.DESCRICAO "Descrição", T.ID_TIPO_CONTRATO "Tipo",
       T.DESCRICAO "Descrição Tipo", TO_CHAR(SUM(TP.VALOR), 'FM999G999G990D90') "Valor Pendente"
  FROM VORTA_FIN.CONTRATO C, VORTA_FIN.TIPO_CONTRATO T, VORTA_FIN.TITULO_PAGAR TP
 WHERE C.CODIGO_FORNECEDOR = (SELECT MIN(K.NUMERO) FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 94)
   AND T.ID_TIPO_CONTRATO (+) = C.ID_TIPO_CONTRATO
   AND TP.ID_CONTRATO = C.ID_CONTRATO
   AND TP.DATA_BAIXA IS NULL
   AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL
 GROUP BY C.ID_CONTRATO, C.DESCRICAO, T.ID_TIPO_CONTRATO, T.DESCRICAO
HAVING SUM(TP.VALOR) > 0
 ORDER BY C.ID_CONTRATO
)sql";

// SUM over no pending titles is null, and null > 0 is not true, so a contract with nothing left to
// pay returns no row, just as one of another supplier does. The title conditions must stay equal
// to those of the contract search, or a picked contract could come back without a description.
constexpr const char* kSqlDescricaoContrato = R"sql(
SELECT C.DESCRICAO
  FROM VORTA_FIN.CONTRATO C
 WHERE C.ID_CONTRATO = :ID_CONTRATO
   AND C.CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
   AND (SELECT SUM(TP.VALOR) FROM VORTA_FIN.TITULO_PAGAR TP
         WHERE TP.ID_CONTRATO = C.ID_CONTRATO
           AND TP.DATA_BAIXA IS NULL
           AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL) > 0
)sql";

// Key 94 holds the contract's number here, while in the contract search it holds the supplier's
// code. The two can share the key because Filtro empties it before writing.
constexpr const char* kSqlPesquisaParcelas = R"sql(
SELECT TP.SEQUENCIAL_TITULO_PAGAR "Sequencial", TP.NUMERO_TITULO "Número Título",
       TP.DATA_VENCIMENTO "Data Vencimento", TO_CHAR(TP.VALOR, 'FM999G999G990D90') "Valor"
  FROM VORTA_FIN.TITULO_PAGAR TP
 WHERE TP.ID_CONTRATO = (SELECT MIN(K.NUMERO) FROM VORTA.CLAUSULA_IN K WHERE K.CHAVE = 94)
   AND TP.DATA_BAIXA IS NULL
   AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL
 ORDER BY TP.DATA_VENCIMENTO DESC
)sql";

// The search hands back the title's sequential, but the instalment field shows and looks up the
// title's number, hence this translation.
constexpr const char* kSqlNumeroTitulo = R"sql(
SELECT NUMERO_TITULO FROM VORTA_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Looks the instalment up by its number within the contract, under the same pending conditions as
// the search. If two pending titles share a number, the earliest due comes first, and that is the
// row edtParcelaExit reads.
constexpr const char* kSqlParcela = R"sql(
SELECT TP.DATA_VENCIMENTO, TP.NUMERO_TITULO, TP.VALOR
  FROM VORTA_FIN.TITULO_PAGAR TP
 WHERE TP.ID_CONTRATO = :ID_CONTRATO
   AND TP.NUMERO_TITULO = :NUMERO_TITULO
   AND TP.DATA_BAIXA IS NULL
   AND TP.SEQUENCIAL_NOTA_ENTRADA IS NULL
 ORDER BY TP.DATA_VENCIMENTO, TP.NUMERO_TITULO DESC
)sql";

// An issued storage remittance to the supplier's own entity that carries
// the row's material.

constexpr const char* kConfirmaExclusao = "Confirma exclusão do registro selecionado?";

// What the clerk picked in the shared search, as text; empty when nothing.
std::string Escolha(const char* sql, int operador = 1, int coluna = 1) {
  // A null result means nothing was picked. It becomes an empty string, so the callers need a
  // single test before going on.
  const Variant v = F_PesquisaGlobal5->Open(sql, 1, "", pgWordSearch, operador, coluna);
  return v.IsNull() ? std::string() : Trim(v.AsString());
}

// The key is emptied first because the searches read it with MIN: if supplier 500 were still
// listed when contract 800 is added, MIN would return 500 and the instalments of the wrong
// contract would be searched.
void Filtro(int chave, const Variant& valor) {
  LimpaClausulaIn(chave);
  InsereClausulaIn(chave, valor);
}

}  // namespace

// Wires the panels of linked documents: buttons, edit events, grids and the hooks that keep the
// order memo current. The group boxes, edits, main grid and memory tables, with their fields, must
// exist before this runs, as it uses them directly.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CriaVinculos() {
  auto botao = [this](const char* nome, TWinControl* pai, const char* titulo,
                      void (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::*h)(TObject*)) {
    TButton* b = make<TButton>(this, nome, pai);
    b->Caption = titulo;
    // The handler pointer is captured by value: botao has returned by the time the button is
    // clicked, so a reference to its parameter would dangle.
    b->OnClick = [this, h](TObject* s) { (this->*h)(s); };
    return b;
  };
  b_add_ordem = botao("b_add_ordem", gbOrdemCompra, "Adiciona registro ",
                      &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick);
  b_exclui_ordem = botao("b_exclui_ordem", gbOrdemCompra, "Exclui registro ",
                         &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick);
  btnAdicionaBO = botao("btnAdicionaBO", gbBoletimOcorrencia, "Adiciona registro ",
                        &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick);
  btnExcluiBO = botao("btnExcluiBO", gbBoletimOcorrencia, "Exclui registro ",
                      &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick);
  btnAdicionaOcAnimais =
      botao("btnAdicionaOcAnimais", gbOrdemCompraAnimais, "Adiciona registro ",
            &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick);
  btnExcluiOcAnimais = botao("btnExcluiOcAnimais", gbOrdemCompraAnimais, "Exclui registro ",
                             &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick);
  btnContrato = botao("btnContrato", gbContratoDespesas, "",
                      &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick);
  btnParcela = botao("btnParcela", gbContratoDespesas, "",
                     &TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick);
  edtContrato->OnExit = [this](TObject* s) { edtContratoExit(s); };
  edtContrato->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtContratoKeyDown(s, k, sh);
  };
  edtParcela->OnExit = [this](TObject* s) { edtParcelaExit(s); };
  edtParcela->OnKeyDown = [this](TObject* s, Word& k, TShiftState sh) {
    edtParcelaKeyDown(s, k, sh);
  };
  edtDataVencimento->OnExit = [this](TObject* s) { edtDataVencimentoExit(s); };
  cxGrid1DBBandedTableView1->GetColumnByFieldName("ProdutoPara")->Properties.OnButtonClick =
      [this](TObject* s, int) { cxGrid1DBBandedTableView1Column2PropertiesButtonClick(s); };
  // Shown only for a category that returns storage remittances.
  TcxGridDBColumn* remessa = Coluna(cxGrid1DBBandedTableView1, "NotaRemessa", "Nota Remessa", 1);
  remessa->Visible = false;
  remessa->Properties.OnButtonClick = [this](TObject* s, int) {
    cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(s);
  };
  // What each panel holds, as the clerk sees it.
  struct Coluna_ {
    // Bare pointers are enough because the names and captions passed below are string literals,
    // which live as long as the program.
    const char *campo, *titulo;
  };
  auto grade = [this](const char* nome, TGroupBox* pai, TDataSet* dados,
                      std::initializer_list<Coluna_> colunas) {
    // The data source takes its name from the grid, as in DS_grdBoletimOcorrencia. The order grid
    // alone gets an explicit view name. The comparison goes through std::string so that it
    // compares text and not pointer addresses.
    TcxGridDBTableView* v = Grade(this, nome, pai, FonteDe(this, std::string("DS_") + nome, dados),
                                  nullptr, nome == std::string("grdOrdemCompra") ? "view_OC" : "");
    for (const Coluna_& c : colunas) Coluna(v, c.campo, c.titulo);
    return v;
  };
  grade("grdOrdemCompra", gbOrdemCompra, RxMemoryOrdemCompra,
        {{"ANO_ORDEM_COMPRA", "Ano"},
         {"NUMERO_ORDEM_COMPRA", "Número"},
         {"CODIGO_EMPENHO", "Conta Contábil"},
         {"PRAZO_PAGAMENTO", "Prazo Pagamento"}});
  grade("grdBoletimOcorrencia", gbBoletimOcorrencia, RxMemoryBO,
        {{"ID_BOLETIM_OCORRENCIA_DEV", "B.O."},
         {"DATA", "Data"},
         {"SEQUENCIAL_PEDIDO", "Pedido"},
         {"NF", "N.F."},
         {"TIPO_DEVOLUCAO", "Tipo Devolução"}});
  grade("grdOrdemCompraAnimais", gbOrdemCompraAnimais, RxMemoryOcAnimais,
        {{"ID_ORDEM_COMPRA_GADO", "Número"},
         {"PECUARISTA", "Pecuarista"},
         {"PROPRIEDADE", "Propriedade"},
         {"VALOR_TOTAL", "Valor Total"}});
  // The two sections format positive and negative totals: a positive one starts with a space where
  // a negative one has its minus sign, so both take the same width.
  RxMemoryOcAnimais->FieldByName("VALOR_TOTAL")->DisplayFormat = " ,0.00;-,0.00";
  // With these two hooks, code that posts or deletes an order row need not refresh the memo
  // itself; AdicionaOrdemCompra and b_exclui_ordemClick rely on that.
  RxMemoryOrdemCompra->AfterPost = [this](TDataSet&) { AtualizaMemoOrdemCompra(); };
  RxMemoryOrdemCompra->AfterDelete = [this](TDataSet&) { AtualizaMemoOrdemCompra(); };
}

// ---------------------------------------------------------------- orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaMemoOrdemCompra() {
  // Rebuilds the memo from the table, one line per order in the form year/number, such as
  // 2024/153, and then passes the lines on as the list of linked orders.
  Memo_OrdemCompra->Lines.Clear();
  TMemTable* oc = RxMemoryOrdemCompra;
  // Deleting the last order leaves no row to come back to.
  if (!oc->IsEmpty()) {
    // The loop moves the table's cursor, which the order grid shares, so the clerk's row is
    // remembered and selected again afterwards.
    const auto volta = oc->GetBookmark();
    for (oc->First(); !oc->Eof(); oc->Next())
      Memo_OrdemCompra->Lines.Add(FloatToStr(oc->FieldByName("ANO_ORDEM_COMPRA")->AsFloat()) + "/" +
                                  Trim(oc->FieldByName("NUMERO_ORDEM_COMPRA")->AsString()));
    oc->GotoBookmark(volta);
  }
  // Runs outside the test above, so that removing the last order also passes on the now empty list
  // instead of leaving the earlier one in force.
  ListaOrdensCompra();
}

// Takes the orders from the memo's lines and not from the table, so the memo must be up to date
// before this is called.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ListaOrdensCompra() {
  ListaOrdensCompraXML(Memo_OrdemCompra->Lines.Items());
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_add_ordemClick(TObject*) {
  TDateTime entrada{};
  // An entry date that is blank or does not parse is passed as null, so the search opens all the
  // same.
  const std::string escolha = PesquisaOrdensCompraXML(
      CNPJEmitente, TryStrToDate(edt_Data->Text(), entrada) ? Variant(entrada) : Variant(),
      CodigoEmpresa);
  if (escolha.empty()) return;
  AdicionaOrdemCompra(escolha);
  // Warehouse and direct application of the items follow the orders, even
  // when the picked order is gone by now.
  AtualizaOrdensCompra();
}

// Splits the text at its first slash: 2024/153 becomes year 2024 and number 153. Returns false,
// adding nothing, when there is no slash or no such order. The row is filled from the database and
// not from the text, and its Post refreshes the memo through AfterPost.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaOrdemCompra(const std::string& AnoNumero) {
  const auto barra = AnoNumero.find('/');
  if (barra == std::string::npos) return false;
  auto o =
      AbreQuery(kSqlOrdem,
                {{"ANO_ORDEM_COMPRA", Variant(TextoParaValor(AnoNumero.substr(0, barra), 0))},
                 {"NUMERO_ORDEM_COMPRA", Variant(TextoParaValor(AnoNumero.substr(barra + 1), 0))}});
  if (o->IsEmpty()) return false;
  TMemTable* oc = RxMemoryOrdemCompra;
  oc->Append();
  oc->FieldByName("ANO_ORDEM_COMPRA")->SetValue(o->FieldByName("ANO_ORDEM_COMPRA")->Value());
  // The number is kept as text in the memory table, and AtualizaMemoOrdemCompra reads it back as
  // text to build the memo line.
  oc->FieldByName("NUMERO_ORDEM_COMPRA")
      ->SetAsString(FloatToStr(o->FieldByName("NUMERO_ORDEM_COMPRA")->AsFloat()));
  oc->FieldByName("CODIGO_EMPENHO")->SetValue(o->FieldByName("CODIGO_EMPENHO")->Value());
  oc->FieldByName("PRAZO_PAGAMENTO")->SetAsString(o->FieldByName("PRAZO_PAGAMENTO")->AsString());
  oc->Post();
  return true;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_exclui_ordemClick(TObject*) {
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  if (MessageDlg(kConfirmaExclusao, mtConfirmation, {mbYes, mbNo}) != mrYes) return;
  // AfterDelete rebuilds the memo and the order list from the rows that remain.
  RxMemoryOrdemCompra->Delete();
}

// Reads the key by position, unlike AdicionaOrdemCompra: four characters of year, one separator of
// any kind, then the number. 2024/153 gives 2024 and 153. Text of five characters or fewer has no
// number part and searches for 0. Returns the order's document number, or an empty string when the
// order is not found.
std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::BuscaNumeroOrdemCompra(
    const std::string& AnoNumero) {
  const double ano = TextoParaValor(AnoNumero.substr(0, std::min<size_t>(4, AnoNumero.size())), 0);
  const double numero = AnoNumero.size() > 5 ? TextoParaValor(AnoNumero.substr(5), 0) : 0;
  auto o = AbreQuery(
      kSqlOrdem, {{"ANO_ORDEM_COMPRA", Variant(ano)}, {"NUMERO_ORDEM_COMPRA", Variant(numero)}});
  return o->IsEmpty() ? std::string() : o->FieldByName("NUMERO_ORDEM")->AsString();
}

// Brings the items in line with the linked orders: refreshes the memo, works out the
// direct-purchase flag, then refills each mapped row and lets the orders decide its warehouse and
// application. The memo goes first because the flag is computed from the list built out of it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AtualizaOrdensCompra() {
  // The memo keeps the orders' keys; their document numbers are no keys and
  // would match nothing in the statements that read the list.
  AtualizaMemoOrdemCompra();
  verificaOrdemCompraDireta();
  TMemTable* r = RxMemoryData;
  if (r->IsEmpty()) return;
  const auto volta = r->GetBookmark();
  for (r->First(); !r->Eof(); r->Next()) {
    const std::string material = Trim(r->FieldByName("ProdutoPara")->AsString());
    if (material.empty()) continue;
    // Each mapped material is read again: one blocked since the mapping
    // leaves its row, told once per row.
    {
      // The flag stays up through the fill and either Post. ScopeExit lowers it on the normal
      // path, on continue and on rethrow alike, so a failing material cannot leave it raised. The
      // block ends before AplicacaoDiretaPelasOrdens, which raises and lowers the flag by itself.
      materialPreenchido_ = true;
      ScopeExit libera([this] { materialPreenchido_ = false; });
      try {
        PreencheMaterial();
        r->Post();
      } catch (const Exception& e) {
        // A silent import has no clerk to dismiss a message box, so the error goes to the caller
        // and the remaining rows are not visited. Otherwise the clerk is told and the loop moves
        // on.
        if (ImportacaoSilenciosa) throw;
        r->Post();
        Application().MessageBox(e.Message(), "Material", MB_OK | MB_ICONINFORMATION);
        // Skips the order-based step below, which would otherwise still run with the material code
        // read before the fill failed.
        continue;
      }
    }
    AplicacaoDiretaPelasOrdens(material);
  }
  r->GotoBookmark(volta);
}

// Starts from 0, so a note whose orders were all removed does not keep the answer of the earlier
// ones. The list is rewritten just before the check because OrdemCompraDiretaXML takes no orders
// as arguments and depends on the list being current.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::verificaOrdemCompraDireta() {
  ordemCompraDireta = 0;
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  ListaOrdensCompra();
  ordemCompraDireta = OrdemCompraDiretaXML();
}

// An unknown category returns no row and counts as one that does not require an order.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CategoriaExigeOrdemCompra(double Categoria) {
  auto q =
      AbreQuery(kSqlCategoriaExigeOrdem, {{"SEQUENCIAL_CATEGORIA_ENTRADA", Variant(Categoria)}});
  return !q->IsEmpty() && q->Fields(0)->AsInteger() == 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicacaoDiretaPelasOrdens(
    const std::string& Material) {
  // Without orders the material's register decided when it was chosen.
  if (RxMemoryOrdemCompra->IsEmpty()) return;
  TMemTable* r = RxMemoryData;
  verificaOrdemCompraDireta();
  const TOrigemMaterialXML o =
      OrigemPelasOrdensXML(TextoParaValor(Material, -1), CodigoEmpresa, ordemCompraDireta == 1);
  // The row is edited and posted only when the flag or the warehouse really differs, which spares
  // needless posts while AtualizaOrdensCompra walks the items. A null warehouse compares as 0.
  if (r->FieldByName("AplicacaoDireta")->AsInteger() != o.AplicacaoDireta ||
      ValorOuZero(r->FieldByName("CodigoAlmoxarifado")->Value()) != o.Almoxarifado) {
    materialPreenchido_ = true;
    ScopeExit libera([this] { materialPreenchido_ = false; });
    r->Edit();
    r->FieldByName("AplicacaoDireta")->SetValue(Variant(o.AplicacaoDireta));
    r->FieldByName("CodigoAlmoxarifado")->SetValue(Variant(o.Almoxarifado));
    r->Post();
  }
  // Stands outside the test above on purpose: a row that already had the right flag and warehouse
  // may still lack its cost spread.
  if (o.AplicacaoDireta == 1) DistribuiCustoOrdemCompra(Material);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DistribuiCustoOrdemCompra(
    const std::string& Material) {
  TMemTable* d = RxMDistribuicaoCusto;
  const bool filtrada = d->Filtered();
  // A filter left on could hide the item's existing rows, and the search below would then spread
  // the same item a second time. The earlier filter state is put back at the end.
  d->SetFiltered(false);
  // Each item of the material is spread in its own values, so that two
  // items of one material add up to what they cost; the clerk's or an
  // earlier spread of the item stays as it is.
  const std::string item = RxMemoryData->FieldByName("id_item")->AsString();
  bool existe = false;
  // A spread belongs to the item when both its id and its material match. Codes are compared as
  // numbers, so 0012 and 12 are the same material. After changing an item's material, rows of the
  // former material do not count as its spread.
  for (d->First(); !d->Eof() && !existe; d->Next())
    existe =
        d->FieldByName("id_item")->AsString() == item &&
        TextoParaValor(d->FieldByName("ProdutoPara")->AsString(), 0) == TextoParaValor(Material, 0);
  if (!existe) DistribuiItemPelasOrdens();
  d->SetFiltered(filtrada);
}

// Spreads the current item row over the cost groups of its material in the linked orders, in
// proportion to each group's VALOR. It does not check for an earlier spread, so callers must.
// ordemCompraDireta must already be set, since it is passed to the query. Groups of 300 and 100
// take 0.75 and 0.25 of the item.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DistribuiItemPelasOrdens() {
  TMemTable* r = RxMemoryData;
  const std::string material = Trim(r->FieldByName("ProdutoPara")->AsString());
  ListaOrdensCompra();
  auto q = RateioOrdensCompraXML(TextoParaValor(material, -1), ordemCompraDireta == 1);
  double total = 0;
  for (q->First(); !q->Eof(); q->Next()) total += ValorOuZero(q->FieldByName("VALOR")->Value());
  // Covers both a material that the orders do not contain and groups that add up to zero; dividing
  // by this total below would otherwise fail. The item then gets no spread.
  if (total == 0) return;
  // Each part of the item's value is shared in cents on its own, and the
  // last share takes what the rounding of the others left: the spread adds
  // up to the item, as the save checks it must (three thirds of 100.00 are
  // 33.33, 33.33 and 33.34).
  auto parte = [r](const char* campo, double rateio) {
    return Arredonda(2, rateio * ValorOuZero(r->FieldByName(campo)->Value()));
  };
  // The item's cost is its product value less discount, plus accessory expenses, freight, IPI and
  // retained ICMS ST. With 100.00, a discount of 10.00, expenses of 5.00 and IPI of 8.00, a rate
  // of 1 gives 103.00.
  auto valor = [&parte](double rateio) {
    return parte("ProdutoValor", rateio) - parte("DescontoItem", rateio) +
           parte("DespesasAcessorias", rateio) + parte("ValorFrete", rateio) +
           parte("ValorIPI", rateio) + parte("VALOR_ICMS_ST_RETIDO", rateio);
  };
  // Totals are kept as whole cents, so the subtraction that yields the last share is exact and
  // gathers no floating-point error.
  const int64_t inteiro = Centavos(valor(1));
  int64_t distribuido = 0;
  const int grupos = q->RecordCount();
  int grupo = 0;
  for (q->First(); !q->Eof(); q->Next()) {
    const double rateio = ValorOuZero(q->FieldByName("VALOR")->Value()) / total;
    const double objeto = ValorOuZero(q->FieldByName("CODIGO_OBJETO_CUSTO")->Value());
    // Because the parts are rounded separately, the last share can differ by more than one cent.
    // Product 100.00 and freight 10.00 in three equal groups give 33.33 + 3.33 = 36.66 twice, and
    // the last takes 110.00 - 73.32 = 36.68. With a single group, that group takes the whole item.
    const int64_t centavos = ++grupo == grupos ? inteiro - distribuido : Centavos(valor(rateio));
    distribuido += centavos;
    // The cost object is optional: a null or zero code is stored as null with an empty
    // description, so no object 0 appears in the spread. The cents return to currency here, 3668
    // becoming 36.68.
    AdicionaDistribuicao(
        r->FieldByName("id_item")->Value(), material, r->FieldByName("CodigoAlmoxarifado")->Value(),
        q->FieldByName("CODIGO_EMPENHO")->Value(), q->FieldByName("DESCRICAO_EMPENHO")->AsString(),
        objeto > 0 ? Variant(FloatToStr(objeto)) : Variant(),
        objeto > 0 ? q->FieldByName("DESCRICAO_OBJETO")->AsString() : std::string(),
        static_cast<double>(centavos) / 100);
  }
}

// Fills in the spread for the whole note, but only when orders are linked and no spread row exists
// yet; a single existing row stops it. The filter comes off before that test so that hidden rows
// count. On return from a full run the filter is still off and the items table stands at its end.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GeraDistribuicaoOrdemCompra() {
  TMemTable* d = RxMDistribuicaoCusto;
  d->SetFiltered(false);
  if (RxMemoryOrdemCompra->IsEmpty() || !d->IsEmpty()) return;
  // Must precede the loop: DistribuiItemPelasOrdens reads ordemCompraDireta but does not compute
  // it.
  verificaOrdemCompraDireta();
  // Item by item: two items of one material each carry their own values.
  TMemTable* r = RxMemoryData;
  for (r->First(); !r->Eof(); r->Next())
    if (r->FieldByName("AplicacaoDireta")->AsInteger() == 1 &&
        !Trim(r->FieldByName("ProdutoPara")->AsString()).empty())
      DistribuiItemPelasOrdens();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::
    cxGrid1DBBandedTableView1Column2PropertiesButtonClick(TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  const std::string codigo = PesquisaValor(0);
  if (codigo.empty()) return;
  TMemTable* r = RxMemoryData;
  r->Edit();
  r->FieldByName("ProdutoPara")->SetAsString(codigo);
  r->Post();
  // The code has to be in the row before this call, because the cost spread reads ProdutoPara back
  // from the row and not from the argument.
  AplicacaoDiretaPelasOrdens(codigo);
}

// ---------------------------------------------------------------- bulletins

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaBOClick(TObject*) {
  auto c = AbreQuery(kSqlClienteDoEmitente, {{"ID_ENTIDADE", Variant(IdEntidade)}});
  if (c->IsEmpty()) {
    // The remembered client is wiped before the refusal, so a failed lookup does not leave the
    // code and CGC of an earlier one behind.
    ClienteBOCodigo = 0;
    ClienteBOCnpj.clear();
    ::vorta::Recusa("Cliente não encontrado! ");
  }
  ClienteBOCodigo = c->FieldByName("CODIGO_CLIENTE")->AsFloat();
  ClienteBOCnpj = c->FieldByName("CGC")->AsString();
  // Two values go under one key, so Filtro cannot be used for them: its second call would erase
  // the client's code before the CGC was added.
  LimpaClausulaIn(kChaveFiltro);
  InsereClausulaIn(kChaveFiltro, Variant(ClienteBOCodigo));
  InsereClausulaIn(kChaveFiltro, Variant(ClienteBOCnpj));
  Filtro(kChaveFiltro2, Variant(CodigoEmpresa));
  const std::string id = Escolha(kSqlPesquisaBoletins);
  if (id.empty()) return;
  auto b = AbreQuery(kSqlBoletim, {{"ID_BOLETIM_OCORRENCIA_DEV", Variant(TextoParaValor(id, -1))}});
  if (b->IsEmpty())
    ::vorta::Recusa(
        "Não foram encontrados itens para este B.O. selecionado ! Favor verificar este B.O. ");
  TMemTable* bo = RxMemoryBO;
  bo->Append();
  // Each name serves both the query's column and the table's field, so a field added here must
  // exist under the same name in kSqlBoletim and in RxMemoryBO.
  for (const char* campo : {"ID_BOLETIM_OCORRENCIA_DEV", "DATA", "SEQUENCIAL_PEDIDO",
                            "DESC_RECEPCAO_FISICA", "NF", "TIPO_DEVOLUCAO"})
    bo->FieldByName(campo)->SetValue(b->FieldByName(campo)->Value());
  bo->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiBOClick(TObject*) {
  if (RxMemoryBO->IsEmpty()) return;
  if (MessageDlg(kConfirmaExclusao, mtConfirmation, {mbYes, mbNo}) == mrYes) RxMemoryBO->Delete();
}

// ---------------------------------------------------------------- cattle orders

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnAdicionaOcAnimaisClick(TObject*) {
  const std::string id = Escolha(kSqlPesquisaOrdensGado, 1, 4);
  if (id.empty()) return;
  auto o = AbreQuery(kSqlOrdemGado, {{"ID_ORDEM_COMPRA_GADO", Variant(TextoParaValor(id, -1))}});
  // An order whose property, rancher or entity record is missing drops out of the query's joins
  // and adds nothing.
  if (o->IsEmpty()) return;
  TMemTable* t = RxMemoryOcAnimais;
  t->Append();
  for (const char* campo : {"ID_ORDEM_COMPRA_GADO", "PECUARISTA", "PROPRIEDADE", "VALOR_TOTAL"})
    t->FieldByName(campo)->SetValue(o->FieldByName(campo)->Value());
  t->Post();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnExcluiOcAnimaisClick(TObject*) {
  if (RxMemoryOcAnimais->IsEmpty()) return;
  if (MessageDlg(kConfirmaExclusao, mtConfirmation, {mbYes, mbNo}) == mrYes)
    RxMemoryOcAnimais->Delete();
}

// ---------------------------------------------------------------- expense contract

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::LimpaContrato() {
  // Clears the screen and the remembered title together, so that no title number or sequential
  // outlives the contract it came from.
  edtContrato->Clear();
  txtContrato->Caption = "";
  edtParcela->Clear();
  NumeroTitulo.clear();
  SeqTituloPagar = 0;
  txtValor->Caption = "";
  edtDataVencimento->Clear();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnContratoClick(TObject*) {
  // CanFocus is asked first because the VCL raises an exception when focus is set on a hidden or
  // disabled control.
  if (edtContrato->CanFocus()) edtContrato->SetFocus();
  if (codFornec <= 0) {
    LimpaContrato();
    ::vorta::Recusa("É necessário informar o fornecedor!");
  }
  Filtro(kChaveFiltro, Variant(codFornec));
  const std::string contrato = Escolha(kSqlPesquisaContratos);
  if (contrato.empty()) return;
  edtContrato->SetText(contrato);
  // Setting the text does not fire OnExit, so the handler is called by hand to load the
  // description and open the instalment field.
  edtContratoExit(edtContrato);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoExit(TObject*) {
  const double contrato = TextoParaValor(Trim(edtContrato->Text()), 0);
  // An empty field, text that is not a number, zero and negative numbers all count as no contract
  // and reset the panel without an error.
  if (contrato <= 0) return LimpaContrato();
  if (codFornec <= 0) {
    LimpaContrato();
    ::vorta::Recusa("É necessário informar o fornecedor!");
  }
  auto q = AbreQuery(kSqlDescricaoContrato, {{"ID_CONTRATO", Variant(contrato)},
                                             {"CODIGO_FORNECEDOR", Variant(codFornec)}});
  // When the contract is not the supplier's or has nothing pending, the caption is emptied, so the
  // description of the previous contract does not remain on screen.
  txtContrato->Caption = q->IsEmpty() ? std::string() : q->Fields(0)->AsString();
  // Enabling comes before the focus test, since a disabled edit cannot receive focus.
  edtParcela->SetEnabled(true);
  if (edtParcela->CanFocus()) edtParcela->SetFocus();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtContratoKeyDown(TObject*, Word& Key,
                                                                  TShiftState) {
  // 114 is the F3 key. The test on the button keeps the shortcut from opening the search while the
  // button itself is disabled.
  if (Key == 114 && btnContrato->Enabled()) btnContrato->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::btnParcelaClick(TObject*) {
  if (edtParcela->CanFocus()) edtParcela->SetFocus();
  const double contrato = TextoParaValor(Trim(edtContrato->Text()), 0);
  if (contrato <= 0) {
    SeqTituloPagar = 0;
    ::vorta::Recusa("É necessário informar o contrato antes de pesquisar a parcela!");
  }
  Filtro(kChaveFiltro, Variant(contrato));
  const std::string seq = Escolha(kSqlPesquisaParcelas, 1, 2);
  if (seq.empty()) return;
  SeqTituloPagar = TextoParaValor(seq, 0);
  auto t = AbreQuery(kSqlNumeroTitulo, {{"SEQUENCIAL_TITULO_PAGAR", Variant(SeqTituloPagar)}});
  NumeroTitulo = t->IsEmpty() ? std::string() : t->Fields(0)->AsString();
  edtParcela->SetText(NumeroTitulo);
  // Runs the same lookup as a typed number, which fills in the due date and value, so a picked and
  // a typed instalment end up displayed the same way.
  edtParcelaExit(edtParcela);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaExit(TObject*) {
  const std::string parcela = Trim(edtParcela->Text());
  const double contrato = TextoParaValor(Trim(edtContrato->Text()), 0);
  // Leaving the instalment empty is allowed and just clears its value. The refusal is kept for an
  // instalment typed without a contract, and comes after the clearing so that no old value stays
  // beside it.
  if (parcela.empty() || contrato <= 0) {
    NumeroTitulo.clear();
    txtValor->Caption = "";
    if (!parcela.empty()) ::vorta::Recusa("É necessário informar o contrato!");
    return;
  }
  auto q = AbreQuery(kSqlParcela,
                     {{"ID_CONTRATO", Variant(contrato)}, {"NUMERO_TITULO", Variant(parcela)}});
  if (q->IsEmpty()) return;
  edtDataVencimento->SetText(DateToStr(q->FieldByName("DATA_VENCIMENTO")->AsDateTime()));
  NumeroTitulo = q->FieldByName("NUMERO_TITULO")->AsString();
  txtValor->Caption = FormatFloat(",0.00", q->FieldByName("VALOR")->AsFloat());
  // The entry form may not exist at this point, so its pointer is tested before the title's number
  // is handed over.
  if (F_Nota_Entrada_Novo) F_Nota_Entrada_Novo->v_numero_titulo = NumeroTitulo;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtParcelaKeyDown(TObject*, Word& Key, TShiftState) {
  if (Key == 114 && btnParcela->Enabled()) btnParcela->Click();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edtDataVencimentoExit(TObject*) {
  TDateTime vencimento{}, entrada{};
  // The check applies only to notes of an expense contract, and only when both dates parse; a
  // blank or half-typed date passes without a message.
  if (contrato_despesa != 1 || !TryStrToDate(edtDataVencimento->Text(), vencimento) ||
      !TryStrToDate(edt_Data->Text(), entrada))
    return;
  // Times are dropped so that a title due on the day of entry is accepted: due on the 10th at
  // 00:00 against entry on the 10th at 14:30 would otherwise count as overdue.
  if (DateOf(vencimento) < DateOf(entrada))
    ::vorta::Recusa(
        "Atenção! A data de entrada da nota não pode ser maior que a data de vencimento da parcela do título do contrato!");
}

// ---------------------------------------------------------------- remittance notes

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::
    cxGrid1DBBandedTableView1NotaRemessaPropertiesButtonClick(TObject*) {
  if (RxMemoryData->IsEmpty()) return;
  const std::string nota = PesquisaValor(10);
  // Closing the search without a choice leaves the remittance already in the row untouched.
  if (nota.empty()) return;
  TMemTable* r = RxMemoryData;
  r->Edit();
  r->FieldByName("NotaRemessa")->SetAsString(nota);
  r->Post();
}

// Turns the remittance number typed in the row into the sequential of the outgoing note, looked up
// by supplier and material. An emptied number clears the sequential too, so the two fields stay in
// step.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::RxMemoryDataNotaRemessaValidate() {
  TMemTable* r = RxMemoryData;
  TField* seq = r->FieldByName("SequencialNotaSaida");
  if (r->FieldByName("NotaRemessa")->IsNull()) return seq->Clear();
  // The supplier is codigo_fornecedor when it is set, else codFornec. ProdutoPara belongs to the
  // lookup, so the material should be mapped first: an unmapped row searches with -1.
  const Variant sequencial =
      SequencialNotaRemessaXML(r->FieldByName("NotaRemessa")->Value(),
                               codigo_fornecedor != 0 ? codigo_fornecedor : codFornec,
                               TextoParaValor(r->FieldByName("ProdutoPara")->AsString(), -1));
  if (sequencial.IsNull()) {
    // Cleared before the exception, so a refused number does not leave the row tied to the
    // previously accepted note.
    seq->Clear();
    throw Exception("Nota Remessa inválido ou não localizada.");
  }
  seq->SetValue(sequencial);
}

}  // namespace vorta
