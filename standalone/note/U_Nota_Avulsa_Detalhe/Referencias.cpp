// What the note refers to: an earlier note of the client (complementary
// notes), a fiscal coupon of a point of sale, or a free list of documents.
#include "frame/C_PesquisaGlobal2.h"
#include "frame/C_PesquisaGlobal5.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasExecutaSQL.h"
#include "frame/RotinasTextoSQL.h"
#include "frame/RotinasTransacao.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"
#include "platform/db/Database.h"
#include "platform/ui/Forms.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe/Comum.h"
#include "standalone/note/U_Nota_Avulsa_Detalhe_Documentos_Referenciados.h"

namespace vorta {

using namespace detalhe_avulsa;

namespace {

const char* const kSqlCgcCliente = R"sql(
SELECT /*PRG #4486*/ CGC FROM VORTA_FIN.CLIENTE WHERE CODIGO_CLIENTE = :CODIGO_CLIENTE
)sql";

// The company's electronic notes to the client's tax id (key 0), as a
// client, as a head office or as a supplier; of the series under key 1 when
// there is one.
const char* const kSqlPesquisaNotaReferencia = R"sql(
SELECT /*PRG #4486*/ NS.ESPECIE "Espécie", NS.SERIE "Série", NS.NOTA_SAIDA "Nota Saída",
       NS.DATA_SAIDA "Data Saída", NS.DATA_EMISSAO "Data Emissão", NS.VALOR_TOTAL "Valor Total",
       NS.CODIGO_EMPRESA "Codigo Empresa", NS.ID_NOTA_FISCAL "Id Nota"
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_FIN.CLIENTE C, VORTA_MAT.FORNECEDOR F
 WHERE C.CODIGO_CLIENTE (+) = NS.CODIGO_CLIENTE
   AND F.CODIGO_FORNECEDOR (+) = NS.CODIGO_FORNECEDOR
   AND NS.CODIGO_EMPRESA = VORTA.PKG_VORTA.GET_EMPRESA
   AND NS.SITUACAO NOT IN ('C', 'R')
   AND NS.ID_NOTA_FISCAL IS NOT NULL
   AND (C.CGC IN (SELECT CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
        OR C.CGC_MATRIZ IN (SELECT CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0)
        OR F.CGC IN (SELECT CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 0))
   AND (NOT EXISTS (SELECT 1 FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1)
        OR NS.SERIE IN (SELECT CARACTER FROM VORTA.CLAUSULA_IN WHERE CHAVE = 1))
 ORDER BY NS.SERIE
)sql";

const char* const kSqlNotaPorDocumento = R"sql(
SELECT /*PRG #4486*/ NS.ESPECIE, NS.SERIE, NS.NOTA_SAIDA, NS.ID_NOTA_FISCAL, NS.DATA_EMISSAO
  FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL
)sql";

const char* const kSqlNotaPorNumero = R"sql(
SELECT /*PRG #4486*/ NS.ESPECIE, NS.SERIE, NS.NOTA_SAIDA, NS.ID_NOTA_FISCAL, NS.DATA_EMISSAO
  FROM VORTA_MAT.NOTA_SAIDA NS
 WHERE NS.CODIGO_EMPRESA = :CODIGO_EMPRESA
   AND NS.NOTA_SAIDA = :NOTA_SAIDA
   AND NS.ESPECIE = :ESPECIE
   AND TO_NUMBER(NS.SERIE) = :SERIE
)sql";

const char* const kSqlPesquisaPdv = R"sql(
SELECT /*PRG #4486*/ P.CODIGO_PDV "Código", P.NOME_PDV "Nome", P.MODELO "Modelo",
       P.NUMERO_SERIE "Numero de Série"
  FROM VORTA_FIN.PDV P
 WHERE P.CODIGO_EMPRESA = @EMPRESA@
 ORDER BY P.CODIGO_PDV
)sql";

const char* const kSqlPdv = R"sql(
SELECT /*PRG #4486*/ P.SEQUENCIAL_PDV, P.NOME_PDV FROM VORTA_FIN.PDV P
 WHERE P.CODIGO_PDV = :CODIGO_PDV
   AND P.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

// The point of sale's coupons and simplified notes from the date on; a
// number or a document id of 0 stands for any.
const char* const kSqlCupons = R"sql(
SELECT /*PRG #4486*/ * FROM (
SELECT C.ESPECIE "Espécie", NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) "Num. Cupom",
       SUBSTR(NVL(C.SERIE_NFE, C.SERIE), 1, 3) "Série", C.DATA_EMISSAO "Data Emissão",
       TO_CHAR(C.VALOR_LIQUIDO, 'FM999999990.00') "Valor", NS.ID_NOTA_FISCAL "Id Nota"
  FROM VORTA_PDV.CUPOM C, VORTA_FIS.MODELO_DOCUMENTO_EFD M, VORTA_MAT.NOTA_SAIDA NS
 WHERE C.SITUACAO = 'A'
   AND M.ID_MODELO_DOCUMENTO_EFD = C.ID_MODELO_DOCUMENTO_EFD
   AND M.CODIGO <> '55'
   AND EXISTS (SELECT 1 FROM VORTA_PDV.PARAMETRO_EMPRESA PE WHERE PE.CODIGO_EMPRESA = C.CODIGO_EMPRESA)
   AND EXISTS (SELECT 1 FROM VORTA_PDV.PDV P WHERE P.SEQUENCIAL_PDV = C.SEQUENCIAL_PDV)
   AND NS.ID_CUPOM = C.ID_CUPOM
   AND C.SEQUENCIAL_PDV = :SEQUENCIAL_PDV
   AND TRUNC(C.DATA_EMISSAO) >= TRUNC(TO_DATE(:DATA_EMISSAO, 'DD/MM/YYYY'))
   AND (NVL(C.NUMERO_DOCUMENTO, C.NUMERO_CUPOM) = :NUMERO_CUPOM OR :NUMERO_CUPOM = 0)
   AND (NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL OR :ID_NOTA_FISCAL = 0)
UNION ALL
SELECT NS.ESPECIE, NS.NOTA_SAIDA, SUBSTR(NS.SERIE, 1, 3), NS.DATA_EMISSAO,
       TO_CHAR(NS.VALOR_TOTAL, 'FM999999990.00'), NS.ID_NOTA_FISCAL
  FROM VORTA_MAT.NOTA_SAIDA NS, VORTA_NFE.NOTA_FISCAL NF, VORTA_FIS.MODELO_DOCUMENTO_EFD M
 WHERE NS.ID_CUPOM IS NULL
   AND NS.SITUACAO = 'I'
   AND NF.ID_NOTA_FISCAL = NS.ID_NOTA_FISCAL
   AND M.ID_MODELO_DOCUMENTO_EFD = NF.ID_MODELO_DOCUMENTO_EFD
   AND M.CODIGO = '2D'
   AND NS.SEQUENCIAL_PONTO_VENDA = :SEQUENCIAL_PDV
   AND TRUNC(NS.DATA_EMISSAO) >= TRUNC(TO_DATE(:DATA_EMISSAO, 'DD/MM/YYYY'))
   AND (NS.NOTA_SAIDA = :NUMERO_CUPOM OR :NUMERO_CUPOM = 0)
   AND (NS.ID_NOTA_FISCAL = :ID_NOTA_FISCAL OR :ID_NOTA_FISCAL = 0)
) ORDER BY "Num. Cupom"
)sql";

const char* const kSqlExcluiDocumento = R"sql(
DELETE FROM VORTA_MAT.NOTA_SAIDA_DOCUMENTOS
 WHERE ID_NOTA_SAIDA_DOCUMENTOS = :ID_NOTA_SAIDA_DOCUMENTOS
)sql";

constexpr const char* kDataVazia = "  /  /    ";

}  // namespace

namespace {

// The five reference fields from an outgoing note (one row of the queries
// above); false when there is none.
bool CopiaReferencia(TQuery* nota, TDataSet* origem) {
  if (!origem || origem->IsEmpty()) return false;
  if (nota->State() != dsEdit && nota->State() != dsInsert) nota->Edit();
  nota->FieldByName("ESPECIE_REFERENCIADA")->SetValue(origem->FieldByName("ESPECIE")->Value());
  nota->FieldByName("SERIE_REFERENCIADA")->SetValue(origem->FieldByName("SERIE")->Value());
  nota->FieldByName("NUMERO_NOTA_REFERENCIADA")
      ->SetValue(origem->FieldByName("NOTA_SAIDA")->Value());
  nota->FieldByName("ID_NOTA_FISCAL_REFERENCIA")
      ->SetValue(origem->FieldByName("ID_NOTA_FISCAL")->Value());
  nota->FieldByName("DATA_EMISSAO_REFERENCIADA")
      ->SetValue(origem->FieldByName("DATA_EMISSAO")->Value());
  return true;
}

}  // namespace

// ---- the referenced note ---------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::B_Nota_ReferenciaClick(TObject*) {
  TQuery* n = Nota();
  if (DBEdtNotaRef->CanFocus()) DBEdtNotaRef->SetFocus();
  LimpaClausulaIn(0);
  auto c =
      AbreQuery(kSqlCgcCliente, {{"CODIGO_CLIENTE", n->FieldByName("CODIGO_CLIENTE")->Value()}});
  InsereClausulaIn(0, Variant(Texto(c.get(), "CGC")));
  // The search dialog binds only what is typed in it: the series goes
  // through the session's list, as the tax id does.
  LimpaClausulaIn(1);
  if (!Vazio(n, "SERIE_REFERENCIADA")) InsereClausulaIn(1, Variant(Texto(n, "SERIE_REFERENCIADA")));
  TF_PesquisaGlobal2* d = F_PesquisaGlobal2;
  const int largura = d ? d->Width : 0, altura = d ? d->Height : 0;
  const int campo = d ? d->Word_Search->Width : 0;
  const int botao = d ? d->B_Pesquisa->Left : 0;
  ScopeExit restaura([&] {
    if (!d) return;
    d->Width = largura;
    d->Height = altura;
    d->Word_Search->Width = campo;
    d->B_Pesquisa->Left = botao;
  });
  if (d) {
    d->Width = 693;
    d->Height = 513;
    d->Word_Search->Width = 439;
    d->B_Pesquisa->Left = 591;
  }
  const Variant id = PesquisaGlobal2(kSqlPesquisaNotaReferencia, 8, pgWordSearch, 3, 2);
  if (id.IsNull()) return;
  auto nota = AbreQuery(kSqlNotaPorDocumento, {{"ID_NOTA_FISCAL", id}});
  if (!CopiaReferencia(n, nota.get()))
    Recusa("Erro ao buscar dados da nota", mtError, DBEdtNotaRef);
}

void TF_Nota_Avulsa_Detalhe::DBEdtNotaRefExit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao()) return;
  if (Vazio(n, "NUMERO_NOTA_REFERENCIADA")) {
    n->FieldByName("ID_NOTA_FISCAL_REFERENCIA")->SetValue(Variant());
    n->FieldByName("DATA_EMISSAO_REFERENCIADA")->SetValue(Variant());
    return;
  }
  if (Vazio(n, "ESPECIE_REFERENCIADA"))
    Recusa("A espécie da nota de referência deve ser informada.", mtInformation, DBEdtEspecieRef);
  if (Vazio(n, "SERIE_REFERENCIADA"))
    Recusa("A série da nota de referência deve ser informada.", mtInformation, DBEdtSerieRef);
  auto nota = AbreQuery(kSqlNotaPorNumero,
                        {{"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()},
                         {"NOTA_SAIDA", Variant(Numero(n, "NUMERO_NOTA_REFERENCIADA"))},
                         {"ESPECIE", n->FieldByName("ESPECIE_REFERENCIADA")->Value()},
                         {"SERIE", Variant(StrToFloatDef(Texto(n, "SERIE_REFERENCIADA"), 0))}});
  if (!CopiaReferencia(n, nota.get())) {
    MessageDlg("Nota de Referência não encontrada!", mtInformation, {mbOK});
    if (DBEdtNotaRef->CanFocus()) DBEdtNotaRef->SetFocus();
  }
}

// ---- the fiscal coupon -----------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::b_ecfClick(TObject*) {
  const Variant codigo =
      PesquisaGlobal2(StringReplace(kSqlPesquisaPdv, "@EMPRESA@",
                                    NumeroSQL(Numero(Nota(), "CODIGO_EMPRESA")), true, false),
                      1, pgWordSearch, 3, 2);
  Escolhe(DBEdit26, "CODIGO_PDV", codigo);
}

void TF_Nota_Avulsa_Detalhe::DBEdit26Exit(TObject*) {
  TQuery* n = Nota();
  if (Vazio(n, "CODIGO_PDV")) {
    if (EmEdicao()) {
      n->FieldByName("SEQUENCIAL_PDV")->SetValue(Variant());
      n->FieldByName("NOME_PDV")->SetValue(Variant());
    }
    return;
  }
  auto p = AbreQuery(kSqlPdv, {{"CODIGO_PDV", n->FieldByName("CODIGO_PDV")->Value()},
                               {"CODIGO_EMPRESA", n->FieldByName("CODIGO_EMPRESA")->Value()}});
  if (p->IsEmpty()) {
    if (EmEdicao()) {
      n->FieldByName("SEQUENCIAL_PDV")->SetValue(Variant());
      n->FieldByName("NOME_PDV")->SetValue(Variant());
    }
    Recusa("ATENÇÃO: Equipamento ECF não cadastro. Por favor verifique!", mtWarning, DBEdit26);
  }
  if (!EmEdicao()) n->Edit();
  n->FieldByName("SEQUENCIAL_PDV")->SetValue(p->FieldByName("SEQUENCIAL_PDV")->Value());
  n->FieldByName("NOME_PDV")->SetValue(p->FieldByName("NOME_PDV")->Value());
}

namespace {

Owned<TQuery> Cupons(TQuery* nota, const Variant& numero, const Variant& id,
                     const std::string& data) {
  return AbreQuery(kSqlCupons, {{"SEQUENCIAL_PDV", nota->FieldByName("SEQUENCIAL_PDV")->Value()},
                                {"DATA_EMISSAO", Variant(data)},
                                {"NUMERO_CUPOM", numero},
                                {"ID_NOTA_FISCAL", id}});
}

}  // namespace

void TF_Nota_Avulsa_Detalhe::btnPesquisaCupomClick(TObject*) {
  TQuery* n = Nota();
  if (DBEdit25->CanFocus()) DBEdit25->SetFocus();
  DBEdit25->SetText("");
  const std::string pdv = Trim(DBEdit26->Text());
  if (pdv.empty() || pdv == "0") {
    Application().MessageBox("Informe o PDV para realizar a pesquisa dos cupons!", Caption,
                             MB_ICONINFORMATION);
    return;
  }
  const std::string data = DBDateCupom->Text();
  if (data == kDataVazia || Trim(data).empty()) {
    Application().MessageBox("Informe a data de emissão realizar a pesquisa dos cupons!", Caption,
                             MB_ICONINFORMATION);
    return;
  }
  const Variant id =
      F_PesquisaGlobal5->Open(kSqlCupons, 6, "", pgWordSearch, 3, 2,
                              {{"SEQUENCIAL_PDV", n->FieldByName("SEQUENCIAL_PDV")->Value()},
                               {"DATA_EMISSAO", Variant(Trim(data))},
                               {"NUMERO_CUPOM", Variant(0)},
                               {"ID_NOTA_FISCAL", Variant(0)}});
  if (id.IsNull()) return;
  auto nota = AbreQuery(kSqlNotaPorDocumento, {{"ID_NOTA_FISCAL", id}});
  if (CopiaReferencia(n, nota.get()))
    n->FieldByName("NUMERO_CUPOM_FISCAL")->SetValue(nota->FieldByName("NOTA_SAIDA")->Value());
}

void TF_Nota_Avulsa_Detalhe::DBEdit25Exit(TObject*) {
  TQuery* n = Nota();
  if (!EmEdicao()) return;
  const std::string numero = Texto(n, "NUMERO_CUPOM_FISCAL");
  if (numero.empty() || numero == "0") return;
  const std::string pdv = Trim(DBEdit26->Text());
  if (pdv.empty() || pdv == "0") {
    Application().MessageBox("Informe o PDV para realizar a pesquisa do cupom!", Caption,
                             MB_ICONINFORMATION);
    return;
  }
  const std::string data = DBDateCupom->Text();
  if (data == kDataVazia || Trim(data).empty()) {
    Application().MessageBox("Informe a data de emissão realizar a pesquisa do cupom!", Caption,
                             MB_ICONINFORMATION);
    return;
  }
  auto cupons = Cupons(n, Variant(StrToFloatDef(numero, 0)),
                       Variant(Numero(n, "ID_NOTA_FISCAL_REFERENCIA")), Trim(data));
  const int linhas = cupons->RecordCount();
  if (linhas == 0) {
    Application().MessageBox(
        "Não foi encontrado o Cupom Fiscal informado, clique no botão para realizar a pesquisa!",
        Caption, MB_ICONINFORMATION);
    n->FieldByName("NUMERO_CUPOM_FISCAL")->SetValue(Variant());
    if (DBEdit25->CanFocus()) DBEdit25->SetFocus();
  } else if (linhas == 1) {
    auto nota = AbreQuery(kSqlNotaPorDocumento,
                          {{"ID_NOTA_FISCAL", cupons->FieldByName("Id Nota")->Value()}});
    CopiaReferencia(n, nota.get());
  } else {
    Application().MessageBox(
        "Foram encontrados " + std::to_string(linhas) + " Cupons Fiscais com o número informado!",
        Caption, MB_ICONINFORMATION);
    n->FieldByName("NUMERO_CUPOM_FISCAL")->SetValue(Variant());
    btnPesquisaCupom->Click();
  }
}

// ---- referenced documents --------------------------------------------------------------

void TF_Nota_Avulsa_Detalhe::AbreDocumentos() {
  Reabre(Q_NotaSaidaDocumentos,
         {{"SEQUENCIAL_NOTA_SAIDA", Nota()->FieldByName("SEQUENCIAL_NOTA_SAIDA")->Value()}});
}

void TF_Nota_Avulsa_Detalhe::Q_NotaSaidaDocumentosAfterOpen(TDataSet& DataSet) {
  if (TField* f = DataSet.FindField("VALOR_TOTAL")) f->DisplayFormat = "##,###,##0.00";
}

void TF_Nota_Avulsa_Detalhe::bAdicionaDocumentosReferenciadosClick(TObject*) {
  if (!bAdicionaDocumentosReferenciados->Enabled()) return;
  GravaNotaAntes();
  auto* d = make<TF_Nota_Avulsa_Detalhe_Documentos_Referenciados>(
      this, "F_Nota_Avulsa_Detalhe_Documentos_Referenciados");
  F_Nota_Avulsa_Detalhe_Documentos_Referenciados = d;
  ScopeExit libera([&] {
    d->Free();
    F_Nota_Avulsa_Detalhe_Documentos_Referenciados = nullptr;
  });
  d->vSeqeuncialNotaSaida = Numero(Nota(), "SEQUENCIAL_NOTA_SAIDA");
  d->ShowModal();
  AbreDocumentos();
}

void TF_Nota_Avulsa_Detalhe::bExcluiDocumentosReferenciadosClick(TObject*) {
  if (!bExcluiDocumentosReferenciados->Enabled()) return;
  GravaNotaAntes();
  if (Vazio(Q_NotaSaidaDocumentos)) return;
  if (MessageDlg("Deseja excluir registro?", mtConfirmation, mbYesNo) != mrYes) return;
  const Variant id = Q_NotaSaidaDocumentos->FieldByName("ID_NOTA_SAIDA_DOCUMENTOS")->Value();
  NaTransacao(*Q_NotaSaidaDocumentos->Database(), [&] {
    ExecutaSQL(kSqlExcluiDocumento, {{"ID_NOTA_SAIDA_DOCUMENTOS", id}});
  });
  AbreDocumentos();
}

}  // namespace vorta
