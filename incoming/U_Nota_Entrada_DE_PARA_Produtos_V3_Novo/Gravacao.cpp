// "&Importar": the checks, the note written in one transaction with what the
// save learns, and the hand-over of the new note to the incoming screens.
#include <algorithm>

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNumeros.h"
#include "frame/RotinasSequencia.h"
#include "incoming/GravacaoNotaXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/TitulosImportacaoXML.h"
#include "incoming/U_NotaEntradaRotinas.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Novo.h"
#include "incoming/U_Nota_Entrada_Novo.h"
#include "incoming/xml/U_Dados_XML_Novo.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"

namespace vorta {

namespace {

// Takes an import from the button to a stored note and then to the incoming screens. B_GravaClick
// first runs the checks that can ask the clerk something, then the save, and last the steps that
// may fail without undoing the note. ConfereNaTransacao completes the financial distribution
// before its totals are checked. GravaNota draws the note's number into sequencialNota_, which the
// header, links, titles and related documents written after it all use. Errors up to the end of
// the save mean that nothing was imported; later ones only mark the note as inconsistent or add a
// warning.
constexpr const char* kSqlBuscaNotaEntradaGravacao = R"sql(
SELECT SITUACAO FROM VORTA_MAT.NOTA_ENTRADA
 WHERE CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The document's whole text is kept with the note it became.
constexpr const char* kSqlInsereNota = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,
   ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS,
   SENHA, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS, BASE_IPI,
   ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, VALOR_IPI, FRETE, SITUACAO, VALOR_TRANSFERIDO,
   SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO, ESPECIE_VOLUMES,
   DATA_LIVRO, SUBSTITUICAO_ICMS, ORIGEM, UF, COMPLEMENTO, VALOR_SERVICO, IMPRESSAO_BASE_ICMS,
   PLACA_VEICULO, CODIGO_INDICE, NECESSITA_AJUSTE_MANUAL, CHAVE_ACESSO_NFE, UF_PLACA,
   ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, ID_MODELO_DOCUMENTO_EFD,
   SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO, ORIGEM_FRETE,
   DESTINO_FRETE, ID_MODALIDADE_TRANSPORTE, ID_CONTRATO, VENCIMENTO_PARCELA, ARQUIVO_XML)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA,
   :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,
   :TOTAL_PRODUTOS, :SENHA, 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, :FRETE, 'A', 0,
   :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO, :PESO_LIQUIDO,
   :ESPECIE_VOLUMES, :DATA_LIVRO, :SUBSTITUICAO_ICMS, 'M', :UF, 0, :VALOR_SERVICO, 0,
   :PLACA_VEICULO, 1, 0, :CHAVE_ACESSO_NFE, :UF_PLACA, 0, 0, :ID_MODELO_DOCUMENTO_EFD, NULL, 1,
   :CODIGO_TIPO_LIGACAO, :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE, :DESTINO_FRETE,
   :ID_MODALIDADE_TRANSPORTE, :ID_CONTRATO, :VENCIMENTO_PARCELA, :ARQUIVO_XML)
)sql";

constexpr const char* kSqlVinculaAdiantamento = R"sql(
UPDATE VORTA_FIN.TITULO_PAGAR SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
 WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR
)sql";

// Titles that came from a tax entry are left out, so only what is owed for the note itself is
// summed. The sum of no rows is null in SQL, hence the NVL that makes it 0.
constexpr const char* kSqlPagoNaNota = R"sql(
SELECT NVL(SUM(V.VALOR_PAGO), 0)
  FROM VORTA_MAT.VENCIMENTOS_NOTA V, VORTA_FIN.TITULO_PAGAR T
 WHERE T.SEQUENCIAL_TITULO_PAGAR = V.SEQUENCIAL_TITULO_PAGAR
   AND T.SEQUENCIAL_TRIBUTACAO_ENTRADA IS NULL
   AND V.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// A count without grouping returns exactly one row, so the caller can read the first field without
// testing for an empty result.
constexpr const char* kSqlExcecaoUF = R"sql(
SELECT COUNT(*) FROM VORTA_MAT.CATEGORIA_EXCECAO_UF_CFOP
 WHERE SEQUENCIAL_CATEGORIA_ENTRADA = :SEQUENCIAL_CATEGORIA_ENTRADA
   AND UF = :UF
)sql";

// These three endings start with a space because ValidaCfopOperacao puts the refused CFOP in front
// of them.
constexpr const char* kDentroDoEstado =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização Dentro do Estado! Por favor, verifique!";
constexpr const char* kForaDoEstado =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização Fora do Estado! Por favor, verifique!";
constexpr const char* kExportacao =
    " está inválido para esta operação! Somente é permitido gravar CFOP de Entrada para "
    "utilização em Exportação! Por favor, verifique!";

constexpr const char* kSqlNotaFiscalDaChave = R"sql(
SELECT TIPO_DOCUMENTO, SEQUENCIAL_NOTA
  FROM VORTA_NFE.NOTA_FISCAL
 WHERE CHAVE_ACESSO = :CHAVE_ACESSO
   AND CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlInsereDocumento = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_DOCUMENTOS
  (ID_NOTA_ENTRADA_DOCUMENTOS, SEQUENCIAL_NOTA_ENTRADA, NOTA_ENTRADA_RELACIONADA,
   NOTA_SAIDA_RELACIONADA, CHAVE_ACESSO, TIPO, MODELO)
VALUES
  (:ID, :SEQUENCIAL_NOTA_ENTRADA, :NOTA_ENTRADA_RELACIONADA, :NOTA_SAIDA_RELACIONADA,
   :CHAVE_ACESSO, :TIPO, :MODELO)
)sql";

constexpr const char* kSqlInsereOrdemGado = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA_ORDEM_COMPRA_GADO
  (ID_NOTA_ENTRADA_ORD_COMP_GADO, SEQUENCIAL_NOTA_ENTRADA, ID_ORDEM_COMPRA_GADO)
VALUES (VORTA_MAT.SQ_NOTA_ENTRADA_ORD_COMP_GADO.NEXTVAL, :SEQUENCIAL_NOTA_ENTRADA, :ID_ORDEM_COMPRA_GADO)
)sql";

// With IMPRIME_NOTA_DEVOLUCAO at 0 the bulletin's NOTA_ENTRADA becomes 1; with another value it
// keeps what it had. A bulletin whose OPERACAO is 'R' is not touched. The NVL lets one with a null
// OPERACAO through, since a bare comparison of null with 'R' would not be true.
constexpr const char* kSqlVinculaBoletim = R"sql(
UPDATE VORTA_VEN.BOLETIM_OCORRENCIA_DEV
   SET SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA,
       NOTA_ENTRADA = DECODE(:IMPRIME_NOTA_DEVOLUCAO, 0, 1, NOTA_ENTRADA)
 WHERE ID_BOLETIM_OCORRENCIA_DEV = :ID_BOLETIM_OCORRENCIA_DEV
   AND NVL(OPERACAO, 'X') <> 'R'
)sql";

// The boxes a transfer order sent are counted on the note receiving them.
constexpr const char* kSqlCaixasTransferencia = R"sql(
BEGIN VORTA_PCP.PKG_ORDEM_TRANSFERENCIA.ATUALIZA_QTDE_CX_NOTA_ENTRADA(:P_SEQUENCIAL_NOTA_ENTRADA); END;
)sql";

// A bulletin of the note whose sales order was paid by card.
constexpr const char* kSqlBoletimPedidoCartao = R"sql(
SELECT COUNT(*)
  FROM VORTA_VEN.BOLETIM_OCORRENCIA_DEV B, VORTA_VEN.PEDIDO P, VORTA_FIN.ESPECIE_COBRANCA EC
 WHERE B.SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
   AND P.SEQUENCIAL_PEDIDO = B.SEQUENCIAL_PEDIDO
   AND EC.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA
   AND EC.TIPO = 'CT'
)sql";

constexpr const char* kSqlRegraFinanceira = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA
   SET REGRA_FINANCEIRA_DEVOLUCAO = :REGRA_FINANCEIRA_DEVOLUCAO
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// An order is linked by its year and number together: the same number
// recurs every year.
// The first digit of a CFOP read as a number.
char PrimeiroDigito(const std::string& cfop) {
  // Going through a number drops blanks and leading zeros: " 05102" gives '5'. A text that is not
  // a number gives '0', which matches none of the directions.
  const std::string n = FloatToStr(StrToFloatDef(Trim(cfop), 0));
  return n.empty() ? ' ' : n[0];
}

using Gravacao = GravacaoNotaXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace

// This generation's refusals all reach the clerk as the save's one error.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Recusa(const std::string& Mensagem,
                                                      TWinControl* Foco, ModoRecusaXML) {
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  // A refusal never returns to its caller, so the code after one can rely on the condition that
  // was checked.
  throw Exception(Mensagem);
}

// Runs before the transaction begins, so a question or message to the clerk does not hold one
// open. The order matters: the date check comes first because the contract check further down
// converts the same text without testing it.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfereAntesDaTransacao() {
  Gravacao::ConfereDatasECategoria(*this,
                                   " - Operação não realizada! Data Entrada deve ser informada.");
  // The category is asked only when the order box is on the screen and empty; with an order
  // listed, nothing needs to be demanded.
  if (gbOrdemCompra->Visible() && RxMemoryOrdemCompra->IsEmpty()) {
    if (CategoriaExigeOrdemCompra(ValorOuZero(SeqCategoriaEntrada)))
      Recusa(
          " - Operação não realizada! Ordem de Compra deve ser preenchida, pois na Categoria "
          "Informada é Obrigatório.");
  }
  if (contrato_despesa == 1) {
    // A blank text, one that is not a number and a plain 0 all count as no contract.
    if (StrToIntDef(Trim(edtContrato->Text()), 0) == 0)
      Recusa(
          " - Operação não realizada! Contrato de Despesa deve ser preenchido, pois na "
          "Categoria Informada é Obrigatório.");
    // The entry date was checked above: it reads as a date.
    const TDateTime entrada = StrToDate(edt_Data->Text());
    TDateTime vencimento{};
    // Only the dates are compared, without the time. An entry on the 10th with the instalment due
    // on the 10th passes, and an entry on the 11th is refused. A due date that cannot be read is
    // not compared here.
    if (TryStrToDate(edtDataVencimento->Text(), vencimento) && DateOf(vencimento) < DateOf(entrada))
      Recusa(
          " - Operação não realizada! A data de entrada da nota não pode ser maior que a data "
          "de vencimento da parcela do título do contrato!");
  }
  if (ordem_compra_animais == 1 && RxMemoryOcAnimais->IsEmpty())
    Recusa(
        " - Operação não realizada! Uma Ordem de Compra de Animais deve ser informada, pois na "
        "Categoria Informada é Obrigatório.");
  if (solicita_boletim_ocorrencia == 1 && RxMemoryBO->IsEmpty())
    Recusa(
        " - Operação não realizada! Um Boletim de Ocorrência deve ser informado, pois na "
        "Categoria Informada é Obrigatório.");
  // The question appears only when there is a title and its supplier differs from the note's,
  // since the tests before it cut the expression short. Answering anything but yes ends the save.
  if (!RxMTitulos->IsEmpty() && RxMTitulos->FieldByName("Fornecedor")->AsFloat() != codFornecNf &&
      MessageDlg(
          "O Fornecedor informado no Título a Pagar é diferente do Fornecedor da Nota de Entrada.\rDeseja realmente importar a nota, sendo o fornecedor do título diferente do fornecedor da nota?",
          mtConfirmation, {mbYes, mbNo}) != mrYes)
    Recusa(" - Operação não realizada!");
  // From here on the checks concern CT-e documents only: each referenced note must already be
  // entered in this company and be closed.
  if (TipoDocumentoXML != "CTe") return;
  TMemTable* docs = RxMemoryDocRelacionados;
  for (docs->First(); !docs->Eof(); docs->Next()) {
    const std::string chave = docs->FieldByName("chaveacesso")->AsString();
    auto q = AbreQuery(kSqlBuscaNotaEntradaGravacao, {{"CHAVE_ACESSO_NFE", Variant(chave)},
                                                      {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
    if (q->IsEmpty()) {
      MessageDlg(
          "Atenção! Não foi encontrada a Nota de Entrada correspondente a Nota informada em \"Documentos Referenciados\"!\rChave de acesso: " +
              chave + "\rÉ necessário fazer a entrada dessa nota primeiro.",
          mtError, {mbOK});
      // The clerk has just read the reason, so the save ends with the silent exception instead of
      // a second message.
      Abort();
    }
    // 'F' is the state of a closed note; kSqlInsereNota creates notes with 'A', so one just
    // imported and not yet closed does not pass.
    if (q->Fields(0)->AsString() != "F") {
      MessageDlg(
          "Atenção! A Nota de Entrada correspondente a Nota informada em \"Documentos "
          "Referenciados\" não está \"FECHADA\"!\rChave de acesso: " +
              chave + "\rÉ necessário fechar essa nota primeiro.",
          mtError, {mbOK});
      Abort();
    }
  }
}

// Tells whether the category allows any direction of CFOP for the recipient's state. The database
// is read only when the category's flag is 1, and one exception row for the pair is enough.
bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CfopLivreDeDirecao() {
  return vPermiteTrasporteInterestadual == 1 &&
         AbreQuery(kSqlExcecaoUF, {{"SEQUENCIAL_CATEGORIA_ENTRADA", SeqCategoriaEntrada},
                                   {"UF", Variant(UfDestinatario)}})
                 ->Fields(0)
                 ->AsInteger() > 0;
}

// Only the first digit of the entry CFOP is checked. For an NF-e the required digit follows from
// the supplier's CFOP: 5 asks for 1, 6 for 2 and 7 for 3, so 5102 accepts 1102 and refuses 2102.
// Other documents are judged by the two states instead.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ValidaCfopOperacao(const std::string& CfopDe,
                                                                  const std::string& CfopPara) {
  char exigido = ' ';
  const char* fim = nullptr;
  if (TipoDocumentoXML == "NFe") {
    switch (PrimeiroDigito(CfopDe)) {
      case '5':
        exigido = '1', fim = kDentroDoEstado;
        break;
      case '6':
        exigido = '2', fim = kForaDoEstado;
        break;
      case '7':
        exigido = '3', fim = kExportacao;
        break;
      // A supplier CFOP that starts with another digit, or is blank, sets no direction, and the
      // entry CFOP is then accepted as typed.
      default:
        return;
    }
  } else {
    if (CfopLivreDeDirecao()) return;
    const bool dentro = UF == UfDestinatario;
    // A carrier from abroad is an import, as the grid's CFOP rule offers it.
    const bool exterior = !dentro && UF == "EX";
    // With the recipient in SP, a carrier from SP asks for 1, one from MG for 2 and one marked EX
    // for 3. Equal states are decided first.
    exigido = dentro ? '1' : exterior ? '3' : '2';
    fim = dentro ? kDentroDoEstado : exterior ? kExportacao : kForaDoEstado;
  }
  if (PrimeiroDigito(CfopPara) != exigido) Recusa(" - O CFOP informado " + CfopPara + fim);
}

// Checks the lines one by one, completes the distribution and then compares the totals. A refusal
// anywhere throws, so none of the later steps run.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ConfereNaTransacao(std::vector<Linha>& linhas) {
  const bool remessa = vRealizaApontamentoRetornoNotaRemessa == 1;
  for (const Linha& l : linhas) {
    // A line marked for grouping skips the product and CFOP checks, but it still has to name its
    // outgoing note when the category works with them.
    if (!l.Agrupar()) {
      Gravacao::ConfereParas(*this, l);
      ValidaCfopOperacao(l.S("CfopDe"), l.S("CfopPara"));
    }
    if (remessa && l.Nulo("SequencialNotaSaida"))
      Recusa(" - Existe campo Nota Remessa que deve ser informado.");
  }
  // The three proposals must come before the distribution check: the rows they add are part of the
  // sum it compares with the items.
  GeraDistribuicaoOrdemCompra();
  GeraDistribuicaoMultiCte(linhas);
  GeraDistribuicaoFrete(linhas);
  Gravacao::ConfereDistribuicaoDireta(
      *this, linhas, true,
      [](const std::string& material, double distribuido, double itens) {
        return " - Valor da Distribuição Financeira " + FloatToStr(distribuido) +
               " não confere com os itens da nota. Item:" + material + " = " + FloatToStr(itens);
      },
      false);
  Gravacao::ConfereTitulos(*this, "Valor dos Títulos não confere com os itens da nota.", false);
  Gravacao::ConfereEntidade(*this,
                            " - Atenção! Esse Fornecedor encontra-se inativado no Sistema. "
                            "Verificar o Cadastro de Entidades!");
}

// Errors fall into three zones. Those of the checks before the try reach the clerk as they are,
// those of the save get the note's number in front, and those after the save never say that the
// import failed.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_GravaClick(TObject*) {
  // The category typed and not yet left builds the lines on its exit.
  ExecutaOnExit();
  // Cleared on each save, so that a mark left by an earlier one cannot start the average cost at
  // the end of GravaNota.
  geraCustoMedio = false;
  // The category is taken from the field only when one was typed; 0 leaves the current choice in
  // place.
  if (CategoriaDigitada() != 0) SeqCategoriaEntrada = Variant(CategoriaDigitada());
  ConfereAntesDaTransacao();
  const std::string prefixo = "Erro ao importar nota " + NumeroNota + " - ";
  // A caller that holds a transaction keeps it: the note is whole in it or
  // not there at all.
  // The note's rules run in the save and again as it is closed: the clerk
  // answers their question once.
  TF_Nota_Entrada_Novo::TGravacaoNota gravacao(F_Nota_Entrada_Novo);
  try {
    // Tells the handlers of the item table to stand still, so the filter and the panel do not
    // follow the save through the lines. The guard resets it on a refusal too; otherwise the panel
    // would stop following the items after a failed save.
    gravando_ = true;
    ScopeExit fim([this] { gravando_ = false; });
    Gravacao::GravaNaTransacao(*this);
    // Set only after the save has returned without an error. Entrega can still turn the first of
    // these flags back on.
    ImportadaComInconsistencia = false;
    NotaImportadaXML = true;
    NotaGeradaImportacao = true;
  } catch (const EAbort&) {
    throw;  // the refusal was told; the clerk corrects the document or leaves
  } catch (const Exception& e) {
    throw Exception(prefixo + e.Message());
  }
  // The note is saved: what follows can leave it open with inconsistencies,
  // never report it as not imported. The folder's file the source dialog
  // read for this form goes to its backup folder only now.
  std::string aviso;
  try {
    // Moved only when the source dialog owns this form. A failure here is kept as a warning for
    // the final message, because the note is already stored.
    if (F_Dados_XML_Novo && Owner() == F_Dados_XML_Novo) F_Dados_XML_Novo->moverXML();
  } catch (const Exception& e) {
    aviso = e.Message();
  }
  try {
    // The hand-over needs the incoming list, so it is skipped when that screen is not open.
    if (F_Nota_Entrada_Novo) Entrega();
  } catch (const Exception&) {
    ImportadaComInconsistencia = true;
  }
  // A note left open with inconsistencies is never reported as a clean
  // import, whatever else went wrong after the commit.
  if (ImportacaoSilenciosa) {
    // A silent import shows no message: the caller learns of the inconsistency from the exception,
    // and the refresh and the closing of the form below are then not reached.
    if (ImportadaComInconsistencia) throw Exception("Multi CTe importado com inconsistências");
  } else if (ImportadaComInconsistencia) {
    Application().MessageBox("Documento " + NumeroNota + " - Importado com inconsistências!" +
                                 (aviso.empty() ? std::string() : "\r\n" + aviso),
                             "Atenção", MB_OK | MB_ICONWARNING);
  } else if (!aviso.empty()) {
    MessageDlg("Documento " + NumeroNota + " - Dados Importados com sucesso, mas: " + aviso,
               mtWarning, {mbOK});
  } else {
    Application().MessageBox("Documento " + NumeroNota + " - Dados Importados com sucesso.",
                             "Informação", MB_OK | MB_ICONINFORMATION);
  }
  // Brings the detail screen up to date with the note now in the list before this form goes away.
  if (F_Nota_Entrada_Novo && F_Nota_Entrada_Detalhe_Novo)
    F_Nota_Entrada_Detalhe_Novo->AlteraRegistro(F_Nota_Entrada_Novo->Q_Nota_Entrada);
  Close();
}

// Writes the note in the order its parts depend on each other. The number is drawn first because
// the steps after it use it as their key, and the header goes before the links because
// AplicaRegraFinanceira updates the header row, which an earlier call would not find.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaNota(std::vector<Linha>& linhas) {
  sequencialNota_ = ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA");
  // The number is also left on this form and on the detail screen, so code outside the save can
  // tell which note the import created.
  SequenceNotaEntradaImportacao = sequencialNota_;
  if (F_Nota_Entrada_Detalhe_Novo)
    F_Nota_Entrada_Detalhe_Novo->SequenceNotaEntradaImportacao = sequencialNota_;
  GravaCabecalho();
  GravaVinculos();
  Gravacao::GravaItens(*this, linhas, TipoDocumentoXML == "CTe");
  // The items' tax lines are written with them: closing the note makes
  // them again, and a note the closing leaves open still has its own.
  RegeraTributacaoNotaEntrada(Variant(sequencialNota_));
  GravaDistribuicao(linhas);
  // The orders receive what the items brought.
  if (!RxMemoryOrdemCompra->IsEmpty())
    AtualizaOrdensEntreguesXML(sequencialNota_, StrToDate(edt_Data->Text()));
  GravaTitulos();
  GravaDocumentosRelacionados();
  ExecutaSQL(kSqlCaixasTransferencia, {{"P_SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)}});
  // A credited tax lowers what the items cost: their average cost is
  // computed now, with the note, so a closed note never keeps the raw one.
  atualizaDadosCustoMedioUnitario(sequencialNota_);
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::atualizaDadosCustoMedioUnitario(
    double SQ_NotaEntrada) {
  // The average cost is left alone without any message unless the save asked for it and the three
  // incoming screens exist.
  if (!geraCustoMedio || !F_Nota_Entrada_Novo || !F_Nota_Entrada_Detalhe_Novo ||
      !F_Nota_Entrada_Detalhe_Item_Novo)
    return;
  AtualizaCustoMedioXML(this, CodigoEmpresa, SQ_NotaEntrada);
}

// Fills the header in three layers: the values that differ by document and category, the
// parameters shared with the other XML imports, and the fields of this form. kSqlInsereNota takes
// them all from one list, so a new column there needs its parameter added in one of these layers.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaCabecalho() {
  const bool servico = vCategoriaServico == 1;
  const bool cte = TipoDocumentoXML == "CTe";
  CabecalhoNotaXML c;
  c.Sequencial = sequencialNota_;
  c.Devolucao = Devolucao();
  c.Cliente = codCliente;
  c.Especie = EspecieNotaXML(Especie);
  c.FretePorConta = cte;
  // The document's amount goes either to products or to services. An ordinary note with products
  // of 500 stores 500 and 0; in a service category it stores 0 and 500. A CT-e in a service
  // category takes its own service value in place of the product total.
  c.TotalProdutos = servico ? 0.0 : ValorTextoXML(TotalProdutos);
  c.ValorServico = !servico ? 0.0 : ValorTextoXML(cte ? valorServico : TotalProdutos);
  c.ValorIPI = ValorIPINota;
  ParametrosNotaXML p = Gravacao::ParametrosCabecalho(*this, c);
  Gravacao::AcrescentaModeloEFrete(*this, p);
  // Fields that do not apply are written as null and not as 0. The contract number was already
  // required to be other than 0 when contrato_despesa is 1, and the due date may stay blank.
  p.insert(
      p.end(),
      {{"ID_MODALIDADE_TRANSPORTE",
        vIdModalidadeTransporte >= 1 ? Variant(vIdModalidadeTransporte) : Variant()},
       {"ID_CONTRATO",
        contrato_despesa == 1 ? Variant(StrToIntDef(Trim(edtContrato->Text()), 0)) : Variant()},
       {"VENCIMENTO_PARCELA", contrato_despesa == 1 && !Trim(edtDataVencimento->Text()).empty()
                                  ? Variant(StrToDate(edtDataVencimento->Text()))
                                  : Variant()}});
  ExecutaSQL(kSqlInsereNota, p);
}

// Ties the note to the orders, animal orders and bulletins listed on the form. The last two are
// written only when the category asks for them, even if their lists hold rows.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaVinculos() {
  // The clerk may list one order twice: it is delivered once.
  TMemTable* oc = RxMemoryOrdemCompra;
  std::vector<std::pair<double, double>> ordens;
  // Each order is passed as year and number, so order 15 of one year and order 15 of the next
  // remain two orders. Repeated pairs are handed on as they stand.
  for (oc->First(); !oc->Eof(); oc->Next())
    ordens.emplace_back(ValorOuZero(oc->FieldByName("ANO_ORDEM_COMPRA")->Value()),
                        StrToFloatDef(oc->FieldByName("NUMERO_ORDEM_COMPRA")->AsString(), 0));
  VinculaOrdensCompraXML(sequencialNota_, ordens);
  if (ordem_compra_animais == 1) {
    TMemTable* o = RxMemoryOcAnimais;
    for (o->First(); !o->Eof(); o->Next()) {
      // The error is thrown again with the name of the step that failed, so the save still ends
      // and the clerk sees which link was the cause.
      try {
        ExecutaSQL(kSqlInsereOrdemGado,
                   {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)},
                    {"ID_ORDEM_COMPRA_GADO", o->FieldByName("ID_ORDEM_COMPRA_GADO")->Value()}});
      } catch (const Exception& e) {
        throw Exception(
            " - Operação não realizada! Problemas ao adicionar o Ordem de Compra de "
            "Animais!" +
            e.Message());
      }
    }
  }
  if (solicita_boletim_ocorrencia == 1) {
    // Read once before the loop, because the same category setting applies to all the bulletins of
    // the note.
    const int imprime = q_CategoriaEntrada->FieldByName("IMPRIME_NOTA_DEVOLUCAO")->AsInteger();
    TMemTable* b = RxMemoryBO;
    for (b->First(); !b->Eof(); b->Next()) {
      try {
        ExecutaSQL(kSqlVinculaBoletim, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)},
                                        {"IMPRIME_NOTA_DEVOLUCAO", Variant(imprime)},
                                        {"ID_BOLETIM_OCORRENCIA_DEV",
                                         b->FieldByName("ID_BOLETIM_OCORRENCIA_DEV")->Value()}});
      } catch (const Exception& e) {
        throw Exception(" - Operação não realizada! Problemas ao adicionar o B.O.!" + e.Message());
      }
    }
    // Must follow the loop above: the card check finds bulletins by this note's number, and before
    // they are linked it would find none.
    try {
      AplicaRegraFinanceira();
    } catch (const Exception& e) {
      throw Exception(" - Operação não realizada! Problemas ao adicionar o B.O.!" + e.Message());
    }
  }
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExisteBoletimPedidoCartao(
    double SequencialNotaEntrada) {
  return AbreQuery(kSqlBoletimPedidoCartao,
                   {{"SEQUENCIAL_NOTA_ENTRADA", Variant(SequencialNotaEntrada)}})
             ->Fields(0)
             ->AsInteger() > 0;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraFinanceira() {
  // With the choice hidden, the note's rule is left as it was inserted.
  if (!GRB_RegraFinanceira->Visible()) return;
  // Enabled first, because a card return saved earlier may have left the control locked.
  cxDB_RegraFinanceira->SetEnabled(true);
  // A return of goods paid by card is refunded, never compensated.
  if (ExisteBoletimPedidoCartao(sequencialNota_)) {
    // Index 0 is the refund, stored as 'R' below. The control is then locked to show that the
    // clerk cannot choose otherwise for this note.
    cxDB_RegraFinanceira->SetItemIndex(0);
    cxDB_RegraFinanceira->SetEnabled(false);
  }
  const int escolha = cxDB_RegraFinanceira->ItemIndex();
  if (escolha < 0) return;  // closing the note asks for it
  // Index 0 is stored as 'R' and the other choices as 'C'.
  ExecutaSQL(kSqlRegraFinanceira,
             {{"REGRA_FINANCEIRA_DEVOLUCAO", Variant(escolha == 0 ? "R" : "C")},
              {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)}});
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDistribuicao(const std::vector<Linha>& linhas) {
  Gravacao::GravaDistribuicao(*this, linhas);
}

// Hands the titles to the shared routine with two callbacks: one turns its messages into this
// form's refusals, the other links an advance payment to the note and checks the amounts. A
// refusal in either throws out of the save.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaTitulos() {
  GravaTitulosNotaXML(
      *RxMTitulos, CodigoEmpresa, sequencialNota_, NumeroNota, StrToDate(edt_Data->Text()),
      EmpresaLocalXML::DoUsuario, [this](const std::string& m) { Recusa(" - " + m); },
      [this](double adiantamento) {
        ExecutaSQL(kSqlVinculaAdiantamento, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)},
                                             {"SEQUENCIAL_TITULO_PAGAR", Variant(adiantamento)}});
        auto pago =
            AbreQuery(kSqlPagoNaNota, {{"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)}});
        const double soma = ValorOuZero(pago->Fields(0)->Value());
        // A note of value 0 with nothing paid on it cannot take a title. If something is already
        // recorded as paid on such a note, the next test refuses it as more than the total.
        if (soma == 0 && nValotTotalNF == 0)
          Recusa(
              "Atenção! Não é possível adicionar título, pois o valor total da nota é igual a "
              "zero!");
        // Compared in cents, so that a tiny remainder of the floating-point sum does not decide. A
        // sum equal to the note's total passes: 100.00 on a note of 100.00 is accepted and 100.01
        // is refused.
        if (Centavos(soma) > Centavos(nValotTotalNF))
          Recusa(
              "Atenção! Não é possível adicionar título, pois a somatória dos títulos é superior ao valor total da nota!");
      });
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::GravaDocumentosRelacionados() {
  // The documents a CT-e carries are related to the note when its category
  // asks for it: the company's own electronic notes by their key.
  if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty() ||
      q_CategoriaEntrada->FieldByName("RELACIONAR_DOCUMENTOS")->AsInteger() != 1)
    return;
  TMemTable* d = RxMemoryDocRelacionados;
  for (d->First(); !d->Eof(); d->Next()) {
    const std::string chave = d->FieldByName("chaveacesso")->AsString();
    // Declared inside the loop so that each document starts without a note, a model or a type
    // taken from the one before it.
    Variant entrada, saida, modelo;
    std::string tipo = "I";
    if (!chave.empty()) {
      auto q = AbreQuery(kSqlNotaFiscalDaChave, {{"CHAVE_ACESSO", Variant(chave)},
                                                 {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
      // A match with TIPO_DOCUMENTO 1 is an outgoing note, type 'S'; another value makes it an
      // incoming one, type 'E'. If the key matches several rows, the last one read decides the
      // type.
      for (q->First(); !q->Eof(); q->Next()) {
        modelo = Variant("NFE");
        const bool saidaPropria = q->FieldByName("TIPO_DOCUMENTO")->AsInteger() == 1;
        tipo = saidaPropria ? "S" : "E";
        (saidaPropria ? saida : entrada) = q->FieldByName("SEQUENCIAL_NOTA")->Value();
      }
    }
    // The document is recorded even when its key is blank or matches none of the company's notes:
    // it then keeps type 'I', with null for the model and both note numbers.
    ExecutaSQL(kSqlInsereDocumento,
               {{"ID", Variant(ProximoSequencial("VORTA_MAT.SQ_NOTA_ENTRADA_DOCUMENTOS"))},
                {"SEQUENCIAL_NOTA_ENTRADA", Variant(sequencialNota_)},
                {"NOTA_ENTRADA_RELACIONADA", entrada},
                {"NOTA_SAIDA_RELACIONADA", saida},
                {"CHAVE_ACESSO", chave.empty() ? Variant() : Variant(chave)},
                {"TIPO", Variant(tipo)},
                {"MODELO", modelo}});
  }
}

// Shows the new note in the list and tries to close it through the detail screen. The list form
// must exist, which B_GravaClick tests before calling.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Entrega() {
  if (!ImportacaoSilenciosa) pnlGerandoNota->Show();
  // Hides the panel on each way out, including the early return below and an error while the list
  // is reopened.
  ScopeExit esconde([this] { pnlGerandoNota->Hide(); });
  // Comes before the detail screen is given the list's query, so that the screen works on the note
  // just saved.
  ReabreNotaNaListaXML(CodigoEmpresa, sequencialNota_);
  if (!F_Nota_Entrada_Detalhe_Novo) return;
  F_Nota_Entrada_Detalhe_Novo->MainTable = F_Nota_Entrada_Novo->Q_Nota_Entrada;
  // The new note is open: the close button closes it, whatever note the
  // detail showed last (a closed one leaves it offering to reopen).
  F_Nota_Entrada_Detalhe_Novo->b_conferir_nota->Caption = "&Fechar Nota";
  F_Nota_Entrada_Detalhe_Novo->FecharNota1->Caption = "Fechar Nota";
  // Closing the note is the detail screen's own check of what was saved: a
  // failure there leaves the note open for the clerk, it does not undo it.
  try {
    // Runs the button's own handler, so an imported note is closed by the same rules as one the
    // clerk closes by hand.
    F_Nota_Entrada_Detalhe_Novo->b_conferir_notaClick(this);
  } catch (const Exception&) {
    ImportadaComInconsistencia = true;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::B_NovoClick(TObject*) {
  ImprimeDivergenciasXML(CodigoEmpresa);
}

}  // namespace vorta
