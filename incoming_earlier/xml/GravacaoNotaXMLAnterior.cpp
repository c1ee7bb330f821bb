// The rows both earlier mapping forms write alike.
#include "incoming_earlier/xml/GravacaoNotaXMLAnterior.h"

#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasNegocio.h"
#include "frame/RotinasSequencia.h"
#include "frame/RotinasSessao.h"
#include "incoming/GravacaoItensXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming_earlier/U_Nota_Entrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe_Item.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V2.h"
#include "incoming_earlier/xml/U_Nota_Entrada_DE_PARA_Produtos_V3.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/Text.h"
#include "platform/core/ScopeExit.h"
#include "platform/ui/Interaction.h"

namespace vorta {

namespace {

// Run apart from the insert of the note, which does not name ARQUIVO_XML.
constexpr const char* kSqlArquivoXMLAnterior = R"sql(
UPDATE VORTA_MAT.NOTA_ENTRADA SET ARQUIVO_XML = :ARQUIVO_XML
 WHERE SEQUENCIAL_NOTA_ENTRADA = :SEQUENCIAL_NOTA_ENTRADA
)sql";

// Counted in UTF-16 units and exclusive: a text of 4999 is stored, one of 5000 is not.
constexpr int kTamanhoMaximoXML = 5000;

// Touches the unit cost alone, so the item's other columns keep what the import wrote.
constexpr const char* kSqlCustoMedioItemXMLAnterior = R"sql(
UPDATE VORTA_MAT.ITEM_ENTRADA SET VALOR_UNITARIO = :VALOR_UNITARIO
 WHERE SEQUENCIAL_ITEM_ENTRADA = :SEQUENCIAL_ITEM_ENTRADA
)sql";

// The literals give an imported note its starting state: not checked ('N'), situation 'A',
// IMPORTADA 1 and no payment condition. The ICMS bases and values start at zero, while the IPI
// value, freight and substitution come from the document. Names and values are matched by
// position, so a new column needs its value at the same place.
constexpr const char* kSqlInsereNotaEntradaXMLAnterior = R"sql(
INSERT INTO VORTA_MAT.NOTA_ENTRADA
  (SEQUENCIAL_NOTA_ENTRADA, CODIGO_FORNECEDOR, CODIGO_CLIENTE, CODIGO_EMPRESA, NOTA_ENTRADA, SERIE,
   ESPECIE, DATA_EMISSAO, DATA_ENTRADA, DESPESAS_ACESSORIAS, VALOR_TOTAL, DESCONTOS, TOTAL_PRODUTOS,
   VALOR_SERVICO, SENHA, CONFERIDA, BASE_ICMS, ALIQUOTA_ICMS, VALOR_ICMS, ISENTOS_ICMS, OUTRAS_ICMS,
   BASE_IPI, ALIQUOTA_IPI, ISENTOS_IPI, OUTRAS_IPI, VALOR_IPI, FRETE, SUBSTITUICAO_ICMS, SITUACAO,
   VALOR_TRANSFERIDO, SEQUENCIAL_CATEGORIA_ENTRADA, USUARIO, TIPO_FRETE, PESO_BRUTO, PESO_LIQUIDO,
   ESPECIE_VOLUMES, DATA_LIVRO, ORIGEM, UF, COMPLEMENTO, IMPRESSAO_BASE_ICMS,
   NECESSITA_AJUSTE_MANUAL, ACERTO_PESSOA_JURIDICA, VALOR_IMPOSTO_IMPORTACAO, PLACA_VEICULO,
   UF_PLACA, CODIGO_INDICE, CHAVE_ACESSO_NFE, ID_MODELO_DOCUMENTO_EFD,
   SEQUENCIAL_CONDICAO_PAGAMENTO, IMPORTADA, CODIGO_TIPO_LIGACAO, CODIGO_GRUPO_TENSAO,
   ORIGEM_FRETE, DESTINO_FRETE)
VALUES
  (:SEQUENCIAL_NOTA_ENTRADA, :CODIGO_FORNECEDOR, :CODIGO_CLIENTE, :CODIGO_EMPRESA, :NOTA_ENTRADA,
   :SERIE, :ESPECIE, :DATA_EMISSAO, :DATA_ENTRADA, :DESPESAS_ACESSORIAS, :VALOR_TOTAL, :DESCONTOS,
   :TOTAL_PRODUTOS, :VALOR_SERVICO, :SENHA, 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, :VALOR_IPI, :FRETE,
   :SUBSTITUICAO_ICMS, 'A', 0, :SEQUENCIAL_CATEGORIA_ENTRADA, :USUARIO, :TIPO_FRETE, :PESO_BRUTO,
   :PESO_LIQUIDO, :ESPECIE_VOLUMES, :DATA_LIVRO, 'M', :UF, 0, 0, 0, 0, 0, :PLACA_VEICULO, :UF_PLACA,
   1, :CHAVE_ACESSO_NFE, :ID_MODELO_DOCUMENTO_EFD, NULL, 1, :CODIGO_TIPO_LIGACAO,
   :CODIGO_GRUPO_TENSAO, :ORIGEM_FRETE, :DESTINO_FRETE)
)sql";

// MIN makes the query return exactly one row: the lowest id when several cities share a code, and
// null when none has it.
constexpr const char* kSqlCidadeIbgeAnterior = R"sql(
SELECT MIN(ID_CIDADE) FROM VORTA_FIN.CIDADE WHERE CODIGO_MUNICIPIO_IBGE = :CODIGO_MUNICIPIO_IBGE
)sql";

// Each text is year, slash, number: '2024/15' gives year 2024 and number 15. A plain number
// without a slash gets a null year and matches nothing, and an order that is not registered drops
// out through the join.
constexpr const char* kSqlOrdensDoMemoAnterior = R"sql(
SELECT O.ANO_ORDEM_COMPRA, O.NUMERO_ORDEM_COMPRA
  FROM VORTA.CLAUSULA_IN C, VORTA_MAT.ORDEM_COMPRA O
 WHERE C.CHAVE = 0
   AND O.NUMERO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, INSTR(C.CARACTER, '/') + 1))
   AND O.ANO_ORDEM_COMPRA = TO_NUMBER(SUBSTR(C.CARACTER, 1, INSTR(C.CARACTER, '/') - 1))
)sql";

constexpr const char* kSqlInsereOrdemEntregueAnterior = R"sql(
INSERT INTO vorta_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra)
VALUES (:sequencial_nota_entrada, :ano_ordem_compra, :numero_ordem_compra)
)sql";

constexpr const char* kSqlCaixasTransferenciaAnterior = R"sql(
BEGIN vorta_pcp.pkg_ordem_transferencia.atualiza_qtde_cx_nota_entrada(:p_sequencial_nota_entrada); END;
)sql";

constexpr const char* kSqlInsereParametroCteAnterior = R"sql(
INSERT INTO VORTA_MAT.PARAMETRO_IMPORT_XML_CTE
  (ID_PARAMETRO_IMPORT_XML_CTE, SEQUENCIAL_CATEGORIA_ENTRADA, MATERIAL_DESCRICAO_DE,
   CODIGO_MATERIAL, UNIDADE_MEDIDA, CST_ICMS, ALIQUOTA_ICMS, CST_IPI, ALIQUOTA_IPI,
   CST_PIS_COFINS, ALIQUOTA_PIS, ALIQUOTA_COFINS)
VALUES
  (:ID_PARAMETRO_IMPORT_XML_CTE, :SEQUENCIAL_CATEGORIA_ENTRADA, UPPER(:MATERIAL_DESCRICAO_DE),
   :CODIGO_MATERIAL, :UNIDADE_MEDIDA, :CST_ICMS, :ALIQUOTA_ICMS, :CST_IPI, :ALIQUOTA_IPI,
   :CST_PIS_COFINS, :ALIQUOTA_PIS, :ALIQUOTA_COFINS)
)sql";

constexpr const char* kSqlFatorCompraAnterior = R"sql(
SELECT vorta_mat.f_fator_conversao_compra(:cod_material, :unidade) FATOR_CONVERSAO FROM DUAL
)sql";

// Finds a value by its exact name, the first one if a name is repeated. A name that is not in the
// list gives a null Variant, which ends up as NULL in the column.
Variant Gravado(const ParametrosNotaXML& p, const std::string& nome) {
  for (const auto& [n, v] : p)
    if (n == nome) return v;
  return Variant();
}

}  // namespace

// When the quantity has already been converted it is returned as it is and no query runs.
// Otherwise the document's quantity is multiplied by the purchase factor of the material and unit:
// 3 boxes with a factor of 12 give 36.
double QuantidadeCompraXMLAnterior(double Material, double ProdutoQtde, double QtdeConvertida,
                                   const std::string& Unidade, bool CalculaQtd) {
  if (CalculaQtd) return QtdeConvertida;
  auto q = AbreQuery(kSqlFatorCompraAnterior,
                     {{"COD_MATERIAL", Variant(Material)}, {"UNIDADE", Variant(Unidade)}});
  return ProdutoQtde * ValorOuZero(q->Fields(0)->Value());
}

// An empty text from the rule means the warehouse is allowed; otherwise the text is the message to
// show. Unlike RecusaXMLAnterior it does not abort, so the caller must act on the false.
bool AlmoxarifadoPermitidoXMLAnterior(double Almoxarifado, double Material) {
  const std::string recusa = AlmoxarifadoNaoPermitidoXML(Almoxarifado, Material);
  if (recusa.empty()) return true;
  MessageDlg(recusa, mtInformation, {mbOK});
  return false;
}

// Does not return to its caller: Abort ends the operation by raising. The checks below rely on
// this and go on without an else. The focus is set before it for the same reason, and just when a
// control was given that can take it.
void RecusaXMLAnterior(const std::string& Mensagem, const std::string& Titulo, TWinControl* Foco) {
  Application().MessageBox(Mensagem, Titulo, MB_OK | MB_ICONINFORMATION);
  if (Foco && Foco->CanFocus()) Foco->SetFocus();
  Abort();
}

// The order matters: the second test uses the entry date that the first one parsed, and is reached
// just when that worked. Time of day is dropped on both sides, so a date of today passes and
// tomorrow's is refused. A missing or unreadable issue date gets the same message as a future one.
template <class Form>
void ConfereDatasXMLAnterior(Form& f) {
  const std::string info = ".:: Informação ::.";
  const TDateTime hoje = DateOf(Date());
  TDateTime entrada{}, emissao{};
  if (Trim(f.edt_Data->Text()).empty() || !TryStrToDate(f.edt_Data->Text(), entrada))
    RecusaXMLAnterior("Operação não realizada! Data Entrada deve ser informada", info, f.edt_Data);
  if (DateOf(entrada) > hoje)
    RecusaXMLAnterior("Operação não realizada! Data Entrada não pode ser superior a data atual.",
                      info, f.edt_Data);
  if (!TryStrToDate(f.edt_DataEmi->Text(), emissao) || DateOf(emissao) > hoje)
    RecusaXMLAnterior(
        "Operação não realizada! Data Emissão não pode ser superior a data atual ou Data "
        "Emissão não informada.",
        info, f.edt_DataEmi);
}

// Resolves the entity as supplier or, for a return, as client. A supplier goes into both codFornec
// and codigo_fornecedor and leaves Cliente untouched; a client goes into Cliente alone.
template <class Form>
void ConfereEntidadeXMLAnterior(Form& f, bool Devolucao, double& Cliente) {
  if (!Devolucao) {
    const Variant fornecedor = FornecedorDaEntidadeXML(f.IdEntidade, f.codFornec);
    if (fornecedor.IsNull()) {
      // Cleared before the refusal, which does not come back, so the form is not left with the
      // code of an earlier supplier.
      f.codFornec = 0;
      RecusaXMLAnterior(
          "Atenção! Para notas de entrada a entidade cadastrada deve ser um Fornecedor.",
          "Informação");
    }
    f.codFornec = f.codigo_fornecedor = fornecedor.AsFloat();
  } else {
    const Variant cliente = ClienteDaEntidadeXML(f.IdEntidade);
    if (cliente.IsNull())
      RecusaXMLAnterior(
          "Atenção! Para notas de devolução a entidade cadastrada deve ser um Cliente.",
          "Informação");
    Cliente = cliente.AsFloat();
  }
  // Reached by both paths, and tests the entity rather than the supplier or client found for it,
  // so an inactive entity stops a return too.
  if (!EntidadeAtiva(Variant(f.IdEntidade))) {
    MessageDlg(
        "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de "
        "Entidades! ",
        mtError, {mbOK});
    Abort();
  }
}

// Builds the values that InsereNotaXMLAnterior binds, so the names here must agree with the
// placeholders of its statement. ConfereDatasXMLAnterior has to run first, since StrToDate raises
// on a text that is not a date. Each call also draws a number from the SENHA sequence, so it
// should be made once for each note.
template <class Form>
ParametrosNotaXML ParametrosNotaXMLAnterior(Form& f, const CabecalhoXMLAnterior& c) {
  const bool cte = f.TipoDocumento == "CTe";
  const TDateTime entrada = DateOf(StrToDate(f.edt_Data->Text()));
  // Blank text counts as zero, because a document may leave out freight, weights or discounts.
  auto numero = [](const std::string& texto) {
    return Variant(Trim(texto).empty() ? 0.0 : ValorTextoXML(texto));
  };
  // Supplier and client exclude each other: a return fills the client and leaves the supplier
  // null, other notes do the reverse. Freight is 'C' for a CT-e or when modFrete is "0", and 'F'
  // for any other value, blank included. The access key loses its "NFe" text, and the book date
  // repeats the entry date.
  return {{"SEQUENCIAL_NOTA_ENTRADA", Variant(c.Sequencial)},
          {"CODIGO_FORNECEDOR", c.Devolucao ? Variant() : Variant(f.codFornec)},
          {"CODIGO_CLIENTE", c.Devolucao ? Variant(c.Cliente) : Variant()},
          {"CODIGO_EMPRESA", c.Empresa},
          {"NOTA_ENTRADA", Variant(StrToFloatDef(f.NumeroNota, 0))},
          {"SERIE", Variant(f.Serie)},
          {"ESPECIE", Variant(EspecieNotaXML(f.Especie))},
          {"DATA_EMISSAO", Variant(DateOf(StrToDate(f.edt_DataEmi->Text())))},
          {"DATA_ENTRADA", Variant(entrada)},
          {"DESPESAS_ACESSORIAS", numero(f.DespesasAcessorias)},
          {"VALOR_TOTAL", numero(f.ValorTotal)},
          {"DESCONTOS", numero(f.Descontos)},
          {"TOTAL_PRODUTOS", Variant(c.TotalProdutos)},
          {"VALOR_SERVICO", Variant(c.ValorServico)},
          {"SENHA", Variant(ProximoSequencial("VORTA_MAT.SQ_SENHA_NOTA"))},
          {"VALOR_IPI", numero(f.ValorIPINota)},
          {"FRETE", numero(f.ValorFrete)},
          {"SUBSTITUICAO_ICMS", numero(f.SubstituicaoICMS)},
          {"SEQUENCIAL_CATEGORIA_ENTRADA", c.Categoria},
          {"USUARIO", Variant(UsuarioAtual())},
          {"TIPO_FRETE", Variant(cte || f.DocXML.transp.modFrete == "0" ? "C" : "F")},
          {"PESO_BRUTO", numero(f.PesoBruto)},
          {"PESO_LIQUIDO", numero(f.PesoLiquido)},
          {"ESPECIE_VOLUMES", Variant(f.EspVol)},
          {"DATA_LIVRO", Variant(entrada)},
          {"UF", Variant(f.UF)},
          {"PLACA_VEICULO", Variant(f.PlacaTransporte)},
          {"UF_PLACA", Variant(f.UFTransportadora)},
          {"CHAVE_ACESSO_NFE", Variant(StringReplace(f.ChaveAcessoNFe, "NFe", "", true, false))},
          {"ID_MODELO_DOCUMENTO_EFD", c.Modelo},
          {"CODIGO_TIPO_LIGACAO", c.Ligacao},
          {"CODIGO_GRUPO_TENSAO", c.Tensao},
          {"ORIGEM_FRETE", CidadeIbgeXMLAnterior(f.cMunicipioOrigem)},
          {"DESTINO_FRETE", CidadeIbgeXMLAnterior(f.cMunicipioDestino)}};
}

// The template bodies live in this file, so other files can link just to the forms instantiated
// here. Another form would need its own three lines.
template void ConfereDatasXMLAnterior(TF_Nota_Entrada_DE_PARA_Produtos_V2&);
template void ConfereDatasXMLAnterior(TF_Nota_Entrada_DE_PARA_Produtos_V3&);
template void ConfereEntidadeXMLAnterior(TF_Nota_Entrada_DE_PARA_Produtos_V2&, bool, double&);
template void ConfereEntidadeXMLAnterior(TF_Nota_Entrada_DE_PARA_Produtos_V3&, bool, double&);
template ParametrosNotaXML ParametrosNotaXMLAnterior(TF_Nota_Entrada_DE_PARA_Produtos_V2&,
                                                     const CabecalhoXMLAnterior&);
template ParametrosNotaXML ParametrosNotaXMLAnterior(TF_Nota_Entrada_DE_PARA_Produtos_V3&,
                                                     const CabecalhoXMLAnterior&);

// Remembers how a CT-e line was mapped, taking the choices from the same values the item was
// written with. The description is put in upper case by the statement, so a later search has to
// compare in upper case. A value the item lacks is stored as null.
void InsereParametroCteXMLAnterior(const Variant& Categoria, const std::string& Descricao,
                                   const ParametrosNotaXML& Item) {
  ExecutaSQL(kSqlInsereParametroCteAnterior,
             {{"ID_PARAMETRO_IMPORT_XML_CTE",
               Variant(ProximoSequencial("VORTA_MAT.SQ_PARAMETRO_IMPORT_XML_CTE"))},
              {"SEQUENCIAL_CATEGORIA_ENTRADA", Categoria},
              {"MATERIAL_DESCRICAO_DE", Variant(Descricao)},
              {"CODIGO_MATERIAL", Gravado(Item, "CODIGO_MATERIAL")},
              {"UNIDADE_MEDIDA", Gravado(Item, "CODIGO_UNIDADE_MEDIDA")},
              {"CST_ICMS", Gravado(Item, "CODIGO_SITUACAO_TRIBUTARIA")},
              {"ALIQUOTA_ICMS", Gravado(Item, "ALIQUOTA_ICMS_NFE")},
              {"CST_IPI", Gravado(Item, "SITUACAO_TRIBUTARIA_IPI")},
              {"ALIQUOTA_IPI", Gravado(Item, "ALIQUOTA_IPI_NFE")},
              {"CST_PIS_COFINS", Gravado(Item, "SITUACAO_TRIBUTARIA_PIS")},
              {"ALIQUOTA_PIS", Gravado(Item, "ALIQUOTA_PIS")},
              {"ALIQUOTA_COFINS", Gravado(Item, "ALIQUOTA_COFINS")}});
}

void InsereNotaXMLAnterior(const ParametrosNotaXML& Valores) {
  ExecutaSQL(kSqlInsereNotaEntradaXMLAnterior, Valores);
}

// A blank code gives null without a query. Text that is not a number is searched as -1 instead of
// raising, and a code with no city gives null as well.
Variant CidadeIbgeXMLAnterior(const std::string& Codigo) {
  if (Trim(Codigo).empty()) return Variant();
  auto q = AbreQuery(kSqlCidadeIbgeAnterior,
                     {{"CODIGO_MUNICIPIO_IBGE", Variant(StrToFloatDef(Codigo, -1))}});
  return q->Fields(0)->Value();
}

// The list must be written first, since the query that follows reads the orders back from it. Each
// order found is linked to the note, and unregistered ones are passed over in silence.
void GravaOrdensEntreguesXMLAnterior(double Nota, const std::vector<std::string>& Ordens,
                                     TDateTime Entrada) {
  ListaOrdensCompraXML(Ordens);
  auto ordens = AbreQuery(kSqlOrdensDoMemoAnterior);
  for (ordens->First(); !ordens->Eof(); ordens->Next())
    ExecutaSQL(kSqlInsereOrdemEntregueAnterior,
               {{"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)},
                {"ANO_ORDEM_COMPRA", ordens->FieldByName("ANO_ORDEM_COMPRA")->Value()},
                {"NUMERO_ORDEM_COMPRA", ordens->FieldByName("NUMERO_ORDEM_COMPRA")->Value()}});
  // The update runs after all the links are in, and is skipped when no order was found.
  if (!ordens->IsEmpty()) AtualizaOrdensEntreguesXML(Nota, Entrada);
}

void AtualizaCaixasTransferenciaXMLAnterior(double Nota) {
  ExecutaSQL(kSqlCaixasTransferenciaAnterior, {{"P_SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}});
}

// A text at or over the limit is skipped without a message, and the note keeps whatever
// ARQUIVO_XML it had.
void GravaArquivoXMLAnterior(double Nota, const std::string& Texto) {
  if (Utf16Length(Texto) >= kTamanhoMaximoXML) return;
  ExecutaSQL(kSqlArquivoXMLAnterior,
             {{"ARQUIVO_XML", Variant(Texto)}, {"SEQUENCIAL_NOTA_ENTRADA", Variant(Nota)}});
}

// Borrows the open list, detail and item screens to work out each item's unit cost, and writes the
// costs with its own statement. If one of the three screens is missing it returns at once and the
// costs stay as imported.
void RecalculaCustoMedioXMLAnterior(TObject* Sender, double Nota, TDateTime Entrada,
                                    const Variant& Empresa) {
  if (!F_Nota_Entrada || !F_Nota_Entrada_Detalhe || !F_Nota_Entrada_Detalhe_Item) return;
  // The unit-cost routine reads the note's header from the list's current
  // row: the list is brought onto the saved note alone, and its filter is
  // given back for the list's own reopening once the import returns.
  TQuery* notas = F_Nota_Entrada->Q_Nota_Entrada;
  // All six situations are let through, so the note is found whatever its state. The key picks the
  // note, and both dates are its entry date, so the period has to contain it.
  const std::pair<const char*, Variant> filtro[] = {
      {"ABERTA", Variant("S")},        {"DIVERGENTE", Variant("S")},
      {"FECHADA", Variant("S")},       {"ADVERTENCIA", Variant("S")},
      {"CANCELADA", Variant("S")},     {"DENEGADA", Variant("S")},
      {"CODIGO_EMPRESA", Empresa}, {"CHAVE", Variant(Nota)},
      {"DATA_INICIAL", Variant(Entrada)},    {"DATA_FINAL", Variant(Entrada)}};
  std::vector<std::pair<const char*, Variant>> anterior;
  notas->Close();
  for (const auto& [nome, valor] : filtro) {
    anterior.emplace_back(nome, notas->ParamByName(nome).Value());
    notas->ParamByName(nome).SetValue(valor);
  }
  // Runs on every way out from here on, the early returns and exceptions included. It gives back
  // just the parameters; the query stays open on the saved note.
  ScopeExit devolve([&] {
    for (const auto& [nome, valor] : anterior) notas->ParamByName(nome).SetValue(valor);
  });
  notas->Open();
  // If the list does not show the note there is no header to calculate from, so no cost is
  // touched.
  if (!notas->Locate("SEQUENCIAL_NOTA_ENTRADA", Variant(Nota))) return;

  TF_Nota_Entrada_Detalhe* detalhe = F_Nota_Entrada_Detalhe;
  TQuery* itens = detalhe->Q_Item_Entrada;
  itens->Close();
  itens->ParamByName("sequencial_nota_entrada").SetValue(Variant(Nota));
  itens->Open();
  detalhe->solicita_boletim_ocorrencia = 0;
  if (itens->IsEmpty()) return;
  // The item screen works each unit cost out; only that cost is written:
  // posting the item would save the note through the detail, which commits
  // whatever is open, and the note is not yet committed.
  for (itens->First(); !itens->Eof(); itens->Next()) {
    // Valor_Unitario works through these two fields, so they must point to the item's row and to
    // the note's row before the call.
    F_Nota_Entrada_Detalhe_Item->MainTable = itens;
    detalhe->MainTable = notas;
    // The row is put in edit mode so that the calculation can set its fields.
    itens->Edit();
    F_Nota_Entrada_Detalhe_Item->Valor_Unitario(Sender);
    // Both values are copied before Cancel, which brings back the old cost in the dataset. The
    // statement then writes the new one, so the open dataset goes on showing the old cost until it
    // is read again.
    const Variant custo = itens->FieldByName("VALOR_UNITARIO")->Value();
    const Variant item = itens->FieldByName("SEQUENCIAL_ITEM_ENTRADA")->Value();
    itens->Cancel();
    ExecutaSQL(kSqlCustoMedioItemXMLAnterior,
               {{"VALOR_UNITARIO", custo}, {"SEQUENCIAL_ITEM_ENTRADA", item}});
  }
}

}  // namespace vorta
