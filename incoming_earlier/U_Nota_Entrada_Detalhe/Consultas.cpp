// What other parts of the incoming-note screens ask of the detail: the
// note a related document typed by number, series and kind stands for, the
// suppliers registered with one CNPJ, the note's composite lines; and two
// small header features: the supplier's fiscal stamp of a company abroad
// and the freight letter the note was generated from.
#include <string>

#include "frame/C_PesquisaGlobal5.h"
#include "frame/ConstroiTela.h"
#include "frame/FonteDados.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasControles.h"
#include "frame/RotinasNovaQuery.h"
#include "incoming/ListasNotaEntrada.h"
#include "incoming/RegrasCabecalhoNotaEntrada.h"
#include "incoming/RegrasFechamentoNotaEntrada.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe.h"
#include "incoming_earlier/U_Nota_Entrada_Detalhe/Comum.h"
#include "platform/core/Format.h"
#include "platform/db/Fields.h"
#include "platform/ui/Interaction.h"

namespace vorta {

using namespace detalhe_entrada_antiga;

namespace {

// A part left empty on the row accepts any value; a column that is Null
// still fails the comparison.
constexpr const char* kSqlNotaSaidaRelacionada = R"sql(
SELECT COUNT(*) OVER () QTD, N.SEQUENCIAL_NOTA_SAIDA, N.SITUACAO
  FROM VORTA_MAT.NOTA_SAIDA N
 WHERE N.NOTA_SAIDA = :NUMERO_DOCUMENTO
   AND N.SEQUENCIAL_ROMANEIO = NVL(:SEQUENCIAL_ROMANEIO, N.SEQUENCIAL_ROMANEIO)
   AND N.SERIE = NVL(:SERIE, N.SERIE)
   AND N.ESPECIE = NVL(:ESPECIE, N.ESPECIE)
)sql";

// The notes of a client or of a supplier with that CNPJ (any, without one).
constexpr const char* kSqlNotaEntradaRelacionada = R"sql(
SELECT COUNT(*) OVER () QTD, X.SEQUENCIAL_NOTA_ENTRADA, X.SITUACAO
  FROM (SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_FIN.CLIENTE C
         WHERE C.CODIGO_CLIENTE = N.CODIGO_CLIENTE
           AND N.NOTA_ENTRADA = :NUMERO_DOCUMENTO
           AND N.SERIE = NVL(:SERIE, N.SERIE)
           AND N.ESPECIE = NVL(:ESPECIE, N.ESPECIE)
           AND C.CGC = NVL(:CNPJ, C.CGC)
        UNION
        SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.SITUACAO
          FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.FORNECEDOR F
         WHERE F.CODIGO_FORNECEDOR = N.CODIGO_FORNECEDOR
           AND N.NOTA_ENTRADA = :NUMERO_DOCUMENTO
           AND N.SERIE = NVL(:SERIE, N.SERIE)
           AND N.ESPECIE = NVL(:ESPECIE, N.ESPECIE)
           AND F.CGC = NVL(:CNPJ, F.CGC)) X
)sql";

// Several suppliers may carry the CNPJ, so this feeds a search window the clerk picks from.
constexpr const char* kSqlFornecedoresCNPJ = R"sql(
SELECT F.CODIGO_FORNECEDOR "Código", F.RAZAO_SOCIAL "Razão Social", F.ENDERECO "Endereço", F.UF "UF"
  FROM VORTA_MAT.FORNECEDOR F
 WHERE F.CGC = :CNPJ
)sql";

// Runs after the choice, to bring the name and state that go back with the supplier's code.
constexpr const char* kSqlFornecedor = R"sql(
SELECT RAZAO_SOCIAL, UF FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// A party that is a company of the group ('E') prints no stamp.
constexpr const char* kSqlParteEmpresa = R"sql(
SELECT 1
  FROM VORTA_VEN.ENTIDADE E
 WHERE E.TIPO_ENTIDADE = 'E'
   AND (E.ID_ENTIDADE IN (SELECT F.ID_ENTIDADE FROM VORTA_MAT.FORNECEDOR F WHERE F.CODIGO_FORNECEDOR = :CODIGO)
     OR E.ID_ENTIDADE IN (SELECT C.ID_ENTIDADE FROM VORTA_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = :CODIGO))
)sql";

// Trimming makes a column holding nothing but blanks come out empty, which OuNulo then turns into
// Null.
std::string Texto(TDataSet& d, const char* campo) { return Trim(d.FieldByName(campo)->AsString()); }
// Null is what the NVL of the searches above needs to drop a condition. A SERIE of two blanks is
// trimmed to an empty text, becomes Null, and N.SERIE = NVL(:SERIE, N.SERIE) ends up comparing the
// column with itself.
Variant OuNulo(const std::string& texto) { return texto.empty() ? Variant() : Variant(texto); }

// The one row the search found, or -1 after telling why there is none.
double UmaNota(TQuery& q, const char* coluna, const std::string& nenhuma, const std::string& varias,
               bool propria) {
  // This test comes first because the columns read below need a row.
  if (q.IsEmpty()) {
    MessageDlg(nenhuma, mtInformation, {mbOK});
    return -1;
  }
  // QTD is a window count repeated on the rows, so the first row alone tells how many matched:
  // with three matches it reads 3 and the clerk is sent to the search button.
  if (ValorOuZero(q.FieldByName("QTD")->Value()) > 1) {
    MessageDlg(varias + "\rPor favor, localize a nota desejada pelo botão de pesquisa!",
               mtInformation, {mbOK});
    return -1;
  }
  // The caller works propria out from the first row, so it is a sound answer only once a single
  // match is certain.
  if (propria) {
    MessageDlg(
        "Operação não permitida! A Nota Fiscal que está sendo editada não pode ser relacionada a "
        "ela mesma!",
        mtInformation, {mbOK});
    return -1;
  }
  // Only the first letter is compared, and a note without a situation is accepted.
  const std::string situacao = Texto(q, "SITUACAO");
  if (!situacao.empty() && (situacao[0] == 'C' || situacao[0] == 'R')) {
    MessageDlg("Operação não permitida! Nota Fiscal Cancelada ou Denegada!", mtInformation, {mbOK});
    return -1;
  }
  // A Null key comes back as 0, distinct from the -1 of a refusal.
  return ValorOuZero(q.FieldByName(coluna)->Value());
}

}  // namespace

// Turns the document on the current row of Documento into the key of its note, or into -1 when
// UmaNota refuses it, the clerk having been told why. tn_Saida searches the outgoing notes, any
// other kind the incoming ones.
double TF_Nota_Entrada_Detalhe::sequencial_nota(TTipo_Nota tipo_nota, TDataSet& Documento) {
  const Variant numero = Documento.FieldByName("NUMERO_DOCUMENTO")->Value();
  const Variant serie = OuNulo(Texto(Documento, "SERIE"));
  const Variant especie = OuNulo(Texto(Documento, "ESPECIE"));
  if (tipo_nota == tn_Saida) {
    auto q = AbreQuery(kSqlNotaSaidaRelacionada,
                       {{"NUMERO_DOCUMENTO", numero},
                        {"SEQUENCIAL_ROMANEIO", OuNulo(Texto(Documento, "SEQUENCIAL_ROMANEIO"))},
                        {"SERIE", serie},
                        {"ESPECIE", especie}});
    return UmaNota(*q, "SEQUENCIAL_NOTA_SAIDA",
                   "A nota de saída informada não foi localizada. Por favor, verifique os dados!",
                   "Existe mais de uma nota de saída cadastrada com os parametros informados. ",
                   false);
  }
  // The row's CODIGO_FORNECEDOR column goes in as the CNPJ and is compared with the CGC of clients
  // and of suppliers. The UNION drops equal rows, so a note reached through both halves counts
  // once in QTD.
  auto q = AbreQuery(kSqlNotaEntradaRelacionada,
                     {{"NUMERO_DOCUMENTO", numero},
                      {"SERIE", serie},
                      {"ESPECIE", especie},
                      {"CNPJ", OuNulo(Texto(Documento, "CODIGO_FORNECEDOR"))}});
  // An empty result has no key to compare, hence the test before it. The keys are compared as
  // numbers, with Null as 0.
  const bool propria =
      !q->IsEmpty() && ValorOuZero(q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value()) ==
                           ValorOuZero(Nota()->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
  return UmaNota(*q, "SEQUENCIAL_NOTA_ENTRADA",
                 "A nota de entrada informada não foi localizada. Por favor, verifique os dados!",
                 "Existe mais de uma nota de entrada cadastrada com os parametros informados. ",
                 propria);
}

// The clerk picks among the suppliers of the CNPJ, and the three results come back through the
// reference parameters. Codigo is Null when nothing was chosen, so callers must test it before
// using the others.
void TF_Nota_Entrada_Detalhe::PesquisaFornecedorCNPJ(const std::string& CNPJ, Variant& Codigo,
                                                     Variant& UF, Variant& RazaoSocial) {
  Codigo = F_PesquisaGlobal5->Open(kSqlFornecedoresCNPJ, 1, "", pgWordSearch, 3, 2,
                                   {{"CNPJ", Variant(CNPJ)}});
  // Both are emptied before the early returns, so values the caller held from an earlier supplier
  // don't survive beside a new or Null code.
  UF = Variant();
  RazaoSocial = Variant();
  if (Codigo.IsNull()) return;
  auto f = AbreQuery(kSqlFornecedor, {{"CODIGO_FORNECEDOR", Codigo}});
  if (f->IsEmpty()) return;
  RazaoSocial = f->FieldByName("RAZAO_SOCIAL")->Value();
  UF = f->FieldByName("UF")->Value();
}

bool TF_Nota_Entrada_Detalhe::PossuiItemComposto(double sequencial_nota_entrada) {
  return NotaPossuiItemCompostoEntrada(Variant(sequencial_nota_entrada));
}

// ---- fiscal stamp and freight letter ----

void TF_Nota_Entrada_Detalhe::CriaConsultas() {
  TDataSource* fonte = DS_Nota();
  PnlControleTimbrado = Painel(this, "PnlControleTimbrado", TabSheetDados);
  DBETimbrado = CampoDB(this, "DBETimbrado", PnlControleTimbrado, fonte, "NUMERO_TIMBRADO");
  RotuloDe(this, "lblDBETimbrado", DBETimbrado, "Nº Timbrado");
  DBETimbrado->OnExit = [this](TObject* s) { DBETimbradoExit(s); };
  DBText17 = TextoDB(this, "DBText17", PnlControleTimbrado, fonte, "DATA_VALIDADE");
  RotuloDe(this, "lblDBText17", DBText17, "Validade");
  DBComboBox1 = make<TDBComboBox>(this, "DBComboBox1", PnlControleTimbrado);
  // The combo is bound by hand, so a missing source is tested here and leaves it unbound.
  if (fonte) DBComboBox1->bind(fonte, "FORMA_PAGAMENTO");
  RotuloDe(this, "lblDBComboBox1", DBComboBox1, "Forma Pagamento");
  // Both groups start hidden; ExibeTimbradoCartaFrete decides what the current note shows.
  PnlControleTimbrado->Hide();

  gbCartaFrete = Grupo(this, "gbCartaFrete", TabSheetDados, "Carta Frete");
  Q_CartaFrete = QueryDaTela(this, "Q_CartaFrete", listas_nota_entrada::kSqlCartaFrete);
  // The format is set after opening because it belongs to the fields of the open query.
  Q_CartaFrete->AfterOpen = [](TDataSet& d) {
    for (const char* campo : {"VALOR_CTE", "VALOR_CARTA_FRETE"})
      d.FieldByName(campo)->DisplayFormat = "##,###,##0.00";
  };
  DS_CartaFrete = FonteDe(this, "DS_CartaFrete", Q_CartaFrete);
  // Each entry gives control name, column and caption. The label's name is derived from the
  // control's: DBTextNumeroCTe gets lblDBTextNumeroCTe.
  for (auto [nome, campo, rotulo] :
       {std::tuple{"DBTextChaveCTe", "CHAVE_CTE", "Chave CTe"},
        {"DBTextNumeroCTe", "NUMERO_CTE", "CTe"},
        {"DBTextValorCTe", "VALOR_CTE", "Vlr CTe"},
        {"DBTextChaveCartaFrete", "CHAVE_CARTA_FRETE", "Chave Carta Frete"},
        {"DBTextCartaFrete", "NUMERO_CARTA_FRETE", "Carta Frete"},
        {"DBTextValorCartaFrete", "VALOR_CARTA_FRETE", "Vlr Carta Frete"},
        {"DBTextEmpresaCTe", "EMPRESA_CTE", "Empresa"}})
    RotuloDe(this, std::string("lbl") + nome,
             TextoDB(this, nome, gbCartaFrete, DS_CartaFrete, campo), rotulo);
  gbCartaFrete->Hide();
}

// Needs the controls of CriaConsultas and a current note, and has to run again when the note
// changes, since both groups depend on its row or on the configuration.
void TF_Nota_Entrada_Detalhe::ExibeTimbradoCartaFrete() {
  TQuery* n = Nota();
  // A configuration without a country counts as 0 and so hides the panel.
  PnlControleTimbrado->SetVisible(ValorOuZero(ValorConfiguracao("CODIGO_PAIS_EMPRESA")) == 5860);
  const Variant carta = n->FieldByName("SEQUENCIAL_CARTA_FRETE")->Value();
  gbCartaFrete->SetVisible(!carta.IsNull());
  // Closed before the Null test, so a note without a freight letter doesn't keep the previous
  // note's letter loaded.
  Q_CartaFrete->Close();
  if (carta.IsNull()) return;
  Q_CartaFrete->ParamByName("SEQUENCIAL_CARTA_FRETE").SetValue(carta);
  Q_CartaFrete->Open();
}

void TF_Nota_Entrada_Detalhe::DBETimbradoExit(TObject*) {
  TQuery* n = Nota();
  // Merely passing through the field of a note that isn't being edited must not check or change
  // anything.
  if (!EmEdicao(n)) return;
  if (n->FieldByName("NUMERO_TIMBRADO")->IsNull()) {
    // Control id and validity belong to the stamp number, so they go with it when the clerk
    // empties the field.
    n->FieldByName("ID_CONTROLE_TIMBRADO")->Clear();
    n->FieldByName("DATA_VALIDADE")->Clear();
    return;
  }
  // The supplier comes first; the client counts only when the note has no supplier.
  const Variant parte = n->FieldByName("CODIGO_FORNECEDOR")->IsNull()
                            ? n->FieldByName("CODIGO_CLIENTE")->Value()
                            : n->FieldByName("CODIGO_FORNECEDOR")->Value();
  // For a company of the group the number stays as typed, without the lookup below.
  if (!AbreQuery(kSqlParteEmpresa, {{"CODIGO", parte}})->IsEmpty()) return;
  // The clerk stays on the stamp until it is one registered.
  if (!AplicaTimbradoNotaEntrada(*n))
    Recusa("Número Timbrado inválido ou não cadastrado! Por favor, verifique!", mtError,
           DBETimbrado);
}

}  // namespace vorta
