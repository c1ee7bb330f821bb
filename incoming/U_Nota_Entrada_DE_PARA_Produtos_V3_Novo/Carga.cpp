// Binding the document, loading its header, issuer, proposed titles and
// referenced documents, and the category exit that starts the mapping.
#include "frame/C_PesquisaGlobal5.h"
#include "frame/Rotinas.h"
#include "frame/RotinasBD.h"
#include "frame/RotinasClausulaIn.h"
#include "frame/RotinasConsulta.h"
#include "frame/RotinasNumeros.h"
#include "incoming/CargaMapeamentoXML.h"
#include "incoming/RotinasImportacaoXML.h"
#include "incoming/U_Nota_Entrada_DE_PARA_Produtos_V3_Novo.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento.h"
#include "incoming/U_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3.h"
#include "incoming/xml/U_RegraImpostoEntrada.h"
#include "platform/core/Format.h"
#include "platform/core/ScopeExit.h"

namespace vorta {

namespace {

// Fills the mapping form from a received NF-e or CT-e and reacts to the entry category.
// CarregaDadosNotaFiscal drives the load: it clears the previous document's tables, reads the
// header and issuer, then proposes titles and, for a CT-e, lists the documents it refers to.
// Leaving the category field opens q_CategoriaEntrada, whose flags decide the columns, the
// attachment groups and, for a CT-e, whether a freight rule replaces the proposed titles. Titles
// gather in RxMTitulos, with contadorTitulos_ numbering them and titulosDaRegra_ telling whose
// they are. Amounts are split in whole cents, so that the parts add up exactly.
constexpr const char* kSqlFornecedorTitulo = R"sql(
SELECT RAZAO_SOCIAL FROM VORTA_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR
)sql";

// The outer join keeps a note that has no category. The model comes from the note itself and falls
// back to its category's. The company filter means that a note entered under another company
// counts as not found.
constexpr const char* kSqlBuscaNotaEntrada = R"sql(
SELECT N.SEQUENCIAL_NOTA_ENTRADA, N.NOTA_ENTRADA, N.SERIE, N.ESPECIE, N.DATA_EMISSAO,
       N.VALOR_TOTAL, N.SITUACAO,
       (SELECT M.CODIGO FROM VORTA_FIS.MODELO_DOCUMENTO_EFD M
         WHERE M.ID_MODELO_DOCUMENTO_EFD = NVL(N.ID_MODELO_DOCUMENTO_EFD, C.ID_MODELO_DOCUMENTO_EFD)) MODELO
  FROM VORTA_MAT.NOTA_ENTRADA N, VORTA_MAT.CATEGORIA_NOTA_ENTRADA C
 WHERE C.SEQUENCIAL_CATEGORIA_ENTRADA (+) = N.SEQUENCIAL_CATEGORIA_ENTRADA
   AND N.CHAVE_ACESSO_NFE = :CHAVE_ACESSO_NFE
   AND N.CODIGO_EMPRESA = :CODIGO_EMPRESA
)sql";

constexpr const char* kSqlSituacaoICMS = R"sql(
SELECT CODIGO_TIPO_TRIBUTACAO, SUBSTITUICAO_TRIBUTARIA, CODIGO_TIPO_REDUCAO
  FROM VORTA_FIS.SITUACAO_TRIBUTARIA
 WHERE CODIGO_SITUACAO_TRIBUTARIA = :CODIGO_SITUACAO_TRIBUTARIA
)sql";

// The quoted alias "Descrição" is repeated as an argument in b_PesquisaClick, so the two must
// change together.
constexpr const char* kSqlPesquisaCategoria = R"sql(
SELECT SEQUENCIAL_CATEGORIA_ENTRADA "Código", DESCRICAO "Descrição"
  FROM VORTA_MAT.CATEGORIA_NOTA_ENTRADA
)sql";

using Carga = CargaMapeamentoXML<TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo>;

}  // namespace

// The two layouts are the NF-e's 4.00 and the CT-e's 3.00, the pair the form's caption announces.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::ExecutaWS(const std::string& sEspecie) {
  Carga::ExecutaWS(*this, sEspecie, "4.00", "3.00");
}

// The order matters: the titles need the supplier, total and number of the document, so they
// follow the header and issuer. A second load starts from emptied tables, so nothing of the former
// document stays linked.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDadosNotaFiscal() {
  // The distribution is emptied whole, whatever item it last followed.
  RxMDistribuicaoCusto->SetFiltered(false);
  Q_FormatoST->Close();
  Q_FormatoST->Open();
  const bool cte = Carga::IniciaCarga(*this, TipoDocumentoXML, 210);
  btnPreview->SetVisible(!cte);
  gbDocumentosReferenciados->SetVisible(cte);
  // Orders, bulletins and cattle orders were linked to the former document and would otherwise be
  // carried into this one.
  RxMemoryOrdemCompra->EmptyTable();
  RxMemoryBO->EmptyTable();
  RxMemoryOcAnimais->EmptyTable();

  Carga::LeCabecalho(*this, !cte);
  Carga::LeEmitente(*this);
  Carga::MostraCabecalho(*this);

  // PropoeTitulos empties the related documents as well as the titles, so it must run before
  // CarregaDocumentosRelacionados fills them.
  PropoeTitulos();
  if (cte) CarregaDocumentosRelacionados();
  MostraDocumentoNaoEncontrado();
  OrdenaItens();
  // While Confere is false the row's BeforePost handler skips its tax code and material checks. It
  // is raised here, once the items are loaded and sorted, so that those checks apply to later
  // changes.
  Confere = true;
  AplicaRegraPreenchimento();
  HabilitaDesabilitaColunasImpostoAuto();
}

// Adds one row to RxMTitulos. The supplier is looked up before Append, so a missing one raises the
// exception without leaving a half-filled row behind.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaTitulo(
    double valor, const std::string& numero, const Variant& vencimento, int adiantamento,
    double sequencialTitulo, int aprovado, const std::string& razaoSocial) {
  // A title names a supplier of the register: an issuer that is only an
  // entity has none to bill.
  auto q = AbreQuery(kSqlFornecedorTitulo, {{"CODIGO_FORNECEDOR", Variant(codFornec)}});
  if (q->IsEmpty()) throw Exception("Fornecedor não existe!");
  RxMTitulos->Append();
  RxMTitulos->FieldByName("Fornecedor")->SetValue(Variant(codFornec));
  // Callers without a name of their own pass an empty text and get the register's name; the
  // freight rule passes the carrier's.
  RxMTitulos->FieldByName("RazaoSocial")
      ->SetAsString(razaoSocial.empty() ? q->Fields(0)->AsString() : razaoSocial);
  RxMTitulos->FieldByName("NumeroDuplicata")->SetAsString(numero);
  RxMTitulos->FieldByName("Valor")->SetValue(Variant(valor));
  RxMTitulos->FieldByName("DataVencimento")->SetValue(vencimento);
  RxMTitulos->FieldByName("Aprovado")->SetValue(Variant(aprovado));
  RxMTitulos->FieldByName("Adiantamento")->SetValue(Variant(adiantamento));
  // An advance keeps the number of the payable it comes from, in both fields, which ties the row
  // to that open title. Other titles have no payable yet and take a running number.
  if (adiantamento == 1) {
    RxMTitulos->FieldByName("Sequencial")->SetValue(Variant(sequencialTitulo));
    RxMTitulos->FieldByName("SequencialTitulo")->SetValue(Variant(sequencialTitulo));
  } else {
    // The row takes the counter's value before it is raised: starting at 1, three titles get 1, 2
    // and 3, and the counter is left at 4.
    RxMTitulos->FieldByName("Sequencial")->SetValue(Variant(contadorTitulos_++));
  }
  RxMTitulos->Post();
}

// Adds up the rows flagged as advances by walking the table itself, so the cursor ends past the
// last row. A caller that needs a current row must position it again.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TotalAdiantamentos() {
  double total = 0;
  for (RxMTitulos->First(); !RxMTitulos->Eof(); RxMTitulos->Next())
    if (RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1)
      total += RxMTitulos->FieldByName("Valor")->AsFloat();
  return total;
}

// Chooses between the carrier rule's instalments and the document's own billing, and rebuilds the
// titles when the rule applies or has just ceased to. It is called at each confirmed category,
// because the rule is looked up by supplier and category.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::geraTitulosAutomaticos() {
  // A carrier whose freight is billed by rule gets the rule's instalments,
  // which the clerk may not change; the advances attached stay and are
  // taken off the base.
  if (TipoDocumentoXML != "CTe") return;
  auto regra = RegrasFreteTransportadoraXML(codFornec, CategoriaDigitada());
  const bool automatico =
      !regra->IsEmpty() && regra->FieldByName("GERA_TITULO_FRETE_AUTO")->AsInteger() == 1;
  // The titles are paid to the carrier, under its own name.
  const std::string transportadora =
      regra->IsEmpty() ? std::string() : regra->FieldByName("RAZAO_SOCIAL")->AsString();
  // The disabled buttons are also what sbInserirTituloClick and sbExcluirTituloClick test, so the
  // lock holds for the pop-up menu as well.
  btnIncluiTitulo->SetEnabled(!automatico);
  btnExcluiTitulo->SetEnabled(!automatico);
  viewTitulos->OptionsData.Editing = !automatico;
  // What the clerk typed stays unless a rule's instalments, approved by the
  // rule, are to be taken back for the document's own.
  if (!automatico && !titulosDaRegra_) return;
  // Delete brings the following row under the cursor, so Next is called just for the rows that
  // stay. Calling it after a deletion would skip a title.
  for (RxMTitulos->First(); !RxMTitulos->Eof();)
    if (RxMTitulos->FieldByName("Adiantamento")->AsInteger() == 1)
      RxMTitulos->Next();
    else
      RxMTitulos->Delete();
  contadorTitulos_ = 0;
  // Remembers whose titles are now in the table. The next category without a rule then knows
  // whether there are instalments to take back or a clerk's own entries to leave alone.
  titulosDaRegra_ = automatico;
  // The advances survived the deletion above, so this total still holds what the clerk attached.
  const int64_t adiantamentos = Centavos(TotalAdiantamentos());
  if (!automatico) {
    contadorTitulos_ = 1;
    return TitulosDaCobranca(adiantamentos, transportadora);
  }
  // An empty total counts as zero. When the advances equal the total the base is zero, each part
  // comes to zero and no instalment is added.
  const int64_t base = CentavosTextoXML(ValorTotal.empty() ? "0" : ValorTotal) - adiantamentos;
  const TDateTime emissao = DataXML(DocXMLCTe.ide.dhEmi);
  int64_t soma = 0;
  for (regra->First(); !regra->Eof(); regra->Next()) {
    const int numero = regra->FieldByName("NUMERO")->AsInteger();
    const int ultima = regra->FieldByName("ULTIMA_PARCELA")->AsInteger();
    int64_t valor = 0;
    if (numero != ultima) {
      // The percentage of a base in cents is divided once by 100 for the percentage and once to
      // give Centavos a value in reais. With a base of 100001 cents and 33.33 percent, 333.3033
      // becomes 33330 cents.
      valor = Centavos(ValorOuZero(regra->FieldByName("PERCENTUAL")->Value()) * base / 100 / 100);
      soma += valor;
    } else {
      // The last instalment takes what is left, so rounding loses nothing: after two parts of
      // 33330 out of 100001, it gets 33341. As soma holds just the rows already read, the last
      // instalment must come after the others.
      valor = base - soma;
    }
    // A part of zero or less gives no title. It has already been counted in soma, so the last
    // instalment is still right.
    if (valor <= 0) continue;
    const double dias = ValorOuZero(regra->FieldByName("DIAS_VENCIMENTO")->Value());
    // The due date is the emission plus the rule's days, since a TDateTime counts in days.
    // Aprovado is 1 for the first instalment of a rule with several and 0 for the others.
    AdicionaTitulo(valor / 100.0, NumeroNota, Variant(TDateTime(emissao.Value + dias)), 0, 0,
                   numero == 1 && ultima > 1 ? 1 : 0, transportadora);
  }
}

// Starts the titles afresh: first an advance the clerk accepts, then the document's billing
// reduced by it. The amount accepted is handed on in cents and stays zero when the clerk declines
// or there is nothing to offer.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::PropoeTitulos() {
  RxMTitulos->EmptyTable();
  RxMemoryDocRelacionados->EmptyTable();
  LimpaClausulaIn(1);
  auto adiciona = [this](double valor, const std::string& numero, const Variant& vencimento,
                         int adiantamento, double sequencialTitulo) {
    AdicionaTitulo(valor, numero, vencimento, adiantamento, sequencialTitulo);
  };
  // The titles proposed here are the document's own. Were the flag left over from a former load, a
  // category without a rule would throw them away and rebuild them.
  titulosDaRegra_ = false;

  // An open advance of the supplier may pay part of the note.
  int64_t adiantamentos = 0;
  // A zero code means no supplier was identified, so there is no tax number to search advances by.
  if (codFornec != 0) {
    auto* a = make<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento>(this, "F_Adiantamentos_XML");
    // The form is freed on leaving the block, by an exception too. The query q belongs to it, so
    // its fields must be read inside this block.
    ScopeExit libera([a] { a->Free(); });
    a->AbreTitulos(
        BuscaValorCampo("VORTA_MAT.FORNECEDOR", "CGC", "CODIGO_FORNECEDOR", Variant(codFornec)),
        Variant(CodigoEmpresa));
    TQuery* q = a->Q_Titulo_Adiantamento;
    // One open advance is offered directly with a question; two or more go to a dialog where the
    // clerk picks.
    if (q->RecordCount() == 1 &&
        MessageDlg(
            "Foi localizado um título de adiantamento lançado para esse fornecedor. Deseja adicionar esse título na Nota Entrada?",
            mtConfirmation, {mbYes, mbNo}) == mrYes) {
      const double aberto = q->FieldByName("VALOR_ABERTO")->AsFloat();
      // The advance pays at most the note: 1500 open against a note of 1000 gives a title of 1000,
      // while 400 open gives 400 and leaves 600 to be billed.
      const double valor = aberto > nValotTotalNF ? nValotTotalNF : aberto;
      adiciona(valor, q->FieldByName("NUMERO_TITULO")->AsString(),
               q->FieldByName("DATA_VENCIMENTO")->Value(), 1,
               q->FieldByName("SEQUENCIAL_TITULO_PAGAR")->AsFloat());
      adiantamentos = Centavos(valor);
    } else if (
        q->RecordCount() >= 2 &&
        MessageDlg(
            "Foram localizados adiantamentos lançados para esse fornecedor. Deseja selecionar os títulos para adicionar na Nota Entrada?",
            mtConfirmation, {mbYes, mbNo}) == mrYes) {
      auto* d = make<TF_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3>(
          this, "F_Nota_Entrada_Detalhe_Titulo_Adiantamento_V3");
      ScopeExit liberaDialogo([d] { d->Free(); });
      d->rVALOR_TOTAL = nValotTotalNF;
      // The dialog works on the form's own title table. The amount chosen is therefore read back
      // from the table after it closes, with no look at how it was closed.
      d->Titulos = RxMTitulos;
      d->AbreTitulosV3(
          BuscaValorCampo("VORTA_MAT.FORNECEDOR", "CGC", "CODIGO_FORNECEDOR", Variant(codFornec)),
          Variant(CodigoEmpresa));
      d->ShowModal();
      adiantamentos = Centavos(TotalAdiantamentos());
    }
  }
  TitulosDaCobranca(adiantamentos);
}

// Turns the document's billing into titles, net of the advances given in cents. PropoeTitulos
// calls it at load and geraTitulosAutomaticos when a rule is withdrawn; it adds rows and leaves
// the removal of old ones to them.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TitulosDaCobranca(int64_t adiantamentos,
                                                                 const std::string& razaoSocial) {
  // Advances that cover the whole note leave nothing to bill. A total of zero does not count as
  // covered, so the instalments are still read.
  if (nValotTotalNF != 0 && Centavos(nValotTotalNF) <= adiantamentos) return;
  // DataXML gives zero for a date it has not got. It becomes a null due date here, as a zero would
  // be stored as a real day.
  auto vencimento = [](const std::string& data) {
    const TDateTime d = DataXML(data);
    return d.Value == 0 ? Variant() : Variant(d);
  };
  // Each instalment carries its own share of the advances, so that the
  // titles still add up to the note.
  auto parcelas = [&](const std::vector<TDuplicataXML>& dups, const std::string& numeroPadrao) {
    // The shares are measured against the sum of the instalments, not the note's total, so they
    // hold even when the two differ.
    int64_t total = 0;
    for (const TDuplicataXML& d : dups) total += CentavosTextoXML(d.vDup.empty() ? "0" : d.vDup);
    int64_t distribuido = 0;
    for (std::size_t i = 0; i < dups.size(); ++i) {
      const int64_t valor = CentavosTextoXML(dups[i].vDup.empty() ? "0" : dups[i].vDup);
      // The last instalment takes the remaining advance. With 10000 cents of advances over 33333,
      // 33333 and 33334, the shares are 3333, 3333 and 3334, and each title is left with 30000.
      // The test for a zero total prevents a division by zero.
      const int64_t parte =
          i + 1 == dups.size() ? adiantamentos - distribuido
          : total == 0         ? 0
                               : Centavos(static_cast<double>(adiantamentos) * valor / total / 100);
      distribuido += parte;
      AdicionaTitulo((valor - parte) / 100.0, dups[i].nDup.empty() ? numeroPadrao : dups[i].nDup,
                     vencimento(dups[i].dVenc), 0, 0, 0, razaoSocial);
    }
  };
  // An NF-e is billed by its instalments alone: without them the loop does not run and no title is
  // added.
  if (TipoDocumentoXML == "NFe") return parcelas(DocXML.cobr.dup, NumeroNota);
  // A CT-e billed in instalments gives one title per instalment, each with
  // its own value; one billed as a whole gives the invoice's value, due on
  // the emission day.
  const TCobrancaXML& cobr = DocXMLCTe.cobr;
  if (!cobr.dup.empty()) {
    parcelas(cobr.dup, NumeroNota);
  } else if (cobr.TemFatura && !Trim(cobr.fat.vOrig).empty()) {
    // A single invoice takes the full advance off its value. A blank vOrig never gets here, so it
    // gives no title instead of one of zero.
    AdicionaTitulo((CentavosTextoXML(cobr.fat.vOrig) - adiantamentos) / 100.0, NumeroNota,
                   vencimento(DocXMLCTe.ide.dhEmi), 0, 0, 0, razaoSocial);
  }
}

// Lists the NF-e the CT-e carries and, for a complementary CT-e, the one it completes. Each key
// gives one row, whether or not its entry note is found.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CarregaDocumentosRelacionados() {
  RxMemoryDocRelacionados->EmptyTable();
  for (const std::string& chave : DocXMLCTe.DocumentosNormal.infNFe)
    AdicionaDocumentoRelacionado(chave, "NFe");
  if (!DocXMLCTe.chCTeComplementado.empty())
    AdicionaDocumentoRelacionado(DocXMLCTe.chCTeComplementado, "CTe");
}

// Describes a referenced document from its entry note when the company has one, and otherwise from
// what its access key tells. NotaEntradaNaoEncontrada records which case it was, for the red rows
// and the warning panel.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AdicionaDocumentoRelacionado(
    const std::string& chave, const std::string& especie) {
  auto q = AbreQuery(kSqlBuscaNotaEntrada, {{"CHAVE_ACESSO_NFE", Variant(chave)},
                                            {"CODIGO_EMPRESA", Variant(CodigoEmpresa)}});
  TMemTable* d = RxMemoryDocRelacionados;
  d->Append();
  d->FieldByName("chaveacesso")->SetAsString(chave);
  if (!q->IsEmpty()) {
    d->FieldByName("DataEmissao")->SetAsString(q->FieldByName("DATA_EMISSAO")->AsString());
    d->FieldByName("serie")->SetAsString(q->FieldByName("SERIE")->AsString());
    d->FieldByName("Nota")->SetValue(q->FieldByName("NOTA_ENTRADA")->Value());
    d->FieldByName("Mod")->SetAsString(q->FieldByName("MODELO")->AsString());
    d->FieldByName("Valor")->SetAsString(q->FieldByName("VALOR_TOTAL")->AsString());
    d->FieldByName("especie")->SetAsString(q->FieldByName("ESPECIE")->AsString());
    d->FieldByName("sequencial_nota_enbtrada")
        ->SetValue(q->FieldByName("SEQUENCIAL_NOTA_ENTRADA")->Value());
    d->FieldByName("NotaEntradaNaoEncontrada")->SetValue(Variant(0));
  } else {
    d->FieldByName("NotaEntradaNaoEncontrada")->SetValue(Variant(1));
    // The access key holds the model in characters 21 and 22, the series in 23 to 25 and the
    // number in 26 to 34. Date and value are not in it and stay unset.
    d->FieldByName("serie")->SetAsString(Copy(chave, 23, 3));
    // Reading the nine digits as a number drops the leading zeros: "000012345" gives 12345. Text
    // that is no number gives 0.
    d->FieldByName("Nota")->SetValue(Variant(StrToFloatDef(Copy(chave, 26, 9), 0)));
    d->FieldByName("Mod")->SetAsString(Copy(chave, 21, 2));
    d->FieldByName("especie")->SetAsString(especie);
  }
  d->Post();
}

// This and the next methods hand the form to the shared mapping template, so a change to their
// rules is made there.
double TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::CategoriaDigitada() const {
  return Carga::CategoriaDigitada(*this);
}

std::string TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::DescricaoCategoria() const {
  return Carga::DescricaoCategoria(*this);
}

bool TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::Devolucao() const { return Carga::Devolucao(*this); }

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AplicaRegraPreenchimento() {
  Carga::AplicaRegraPreenchimento(*this);
}

// Automatic taxes apply when the feature is active and the entry date is on or after its start. A
// missing start date or an unreadable entry date turns them off.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaImpostoEntradaAutomatico() {
  vImpostoEntradaAutomatico = ImpostoEntradaAutomaticoAtivo();
  // Cleared first, so that no start date is left from an earlier call when the feature is off.
  vDataImpostoEntradaAutomatico = Variant();
  if (vImpostoEntradaAutomatico) {
    vDataImpostoEntradaAutomatico = InicioImpostoEntradaAutomatico();
    TDateTime entrada{};
    // Both sides are cut to the day, so an entry on the start day itself counts even if the start
    // carries a time.
    if (vDataImpostoEntradaAutomatico.IsNull() || !TryStrToDate(edt_Data->Text(), entrada) ||
        DateOf(entrada) < DateOf(vDataImpostoEntradaAutomatico.AsDateTime()))
      vImpostoEntradaAutomatico = false;
  }
  btnVisualizaRegrasImpostos->SetVisible(vImpostoEntradaAutomatico);
  // Reads the flag settled above, so it must come last.
  HabilitaDesabilitaColunasImpostoAuto();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::HabilitaDesabilitaColunasImpostoAuto() {
  // The rules decide the tax codes and rates: the clerk does not reach them.
  for (const char* campo :
       {"CfopPara", "IcmsPara", "AliquotaIcms", "IpiPara", "AliquotaIPI", "CofinsPara",
        "AliquotaPis", "AliquotaCofins", "CfopDe", "IcmsDe", "IpiDe", "CofinsDe"})
    if (TcxGridDBColumn* c = cxGrid1DBBandedTableView1->GetColumnByFieldName(campo))
      c->Options.Focusing = !vImpostoEntradaAutomatico;
}

// The entry date decides whether automatic taxes apply, so the switch is worked out again at each
// change.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_DataPropertiesEditValueChanged(TObject*) {
  AplicaRegraPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

// Confirms the typed category: loads its flags, maps the items the first time, then adjusts
// titles, columns and attachments. b_PesquisaClick calls it too, so a category picked from the
// search takes the same path.
void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::edt_CategoriaEntradaExit(TObject*) {
  // Reset before anything can fail, so that an empty or unknown category does not keep the
  // previous one's settings.
  vRealizaApontamentoRetornoNotaRemessa = vIdModalidadeTransporte = vCategoriaServico = 0;
  const double categoria = CategoriaDigitada();
  lblCategoria->Caption = BuscaValorCampo("VORTA_MAT.CATEGORIA_NOTA_ENTRADA", "DESCRICAO",
                                          "SEQUENCIAL_CATEGORIA_ENTRADA", Variant(categoria))
                              .AsString();
  if (categoria > 0) {
    // The permission to change PIS/Cofins rates was given under the former category and does not
    // pass to another.
    if (categoria != old_Categoria) permiteAlterarAliqPISCOFINS = false;
    q_CategoriaEntrada->Close();
    q_CategoriaEntrada->ParamByName("SEQUENCIAL_CATEGORIA_ENTRADA").SetValue(Variant(categoria));
    q_CategoriaEntrada->Open();
    if (q_CategoriaEntrada->IsEmpty()) {
      // The focus goes back before the exception, which ends the handler with columns and
      // attachments untouched.
      if (edt_CategoriaEntrada->CanFocus()) edt_CategoriaEntrada->SetFocus();
      throw Exception("Categoria de entrada não cadastrada");
    }
    SeqCategoriaEntrada = Variant(categoria);
    // The first confirmed category maps the items; a later change keeps
    // what the clerk may already have corrected.
    if (old_Categoria == 0) buscaDeParaCategoria();
    vRealizaApontamentoRetornoNotaRemessa =
        q_CategoriaEntrada->FieldByName("REALIZAR_APONTAMENTO_RET_REM")->AsInteger();
    vCategoriaServico = q_CategoriaEntrada->FieldByName("SERVICOS")->AsInteger();
    vIdModalidadeTransporte =
        q_CategoriaEntrada->FieldByName("ID_MODALIDADE_TRANSPORTE")->AsInteger();
    vPermiteTrasporteInterestadual =
        q_CategoriaEntrada->FieldByName("PERMITIR_TRANSP_INTERESTADUAL")->AsInteger();
    // Needs the new category, as the freight rule is looked up by it.
    geraTitulosAutomaticos();
  }
  // Runs after the flags are read, because the remittance column depends on
  // vRealizaApontamentoRetornoNotaRemessa.
  AjustaColunasCategoria();
  if (!RxMemoryData->IsEmpty()) {
    // The reduction column is shown only for a taxed situation that has one.
    // The register keeps its codes in three digits ("020"), the document's
    // code is read as a number first.
    const double icms = StrToFloatDef(RxMemoryData->FieldByName("IcmsDe")->AsString(), 0);
    // The item under the cursor decides for the whole grid. Its code "20" is read as 20 and
    // searched as "020"; a blank one is read as 0.
    auto q = AbreQuery(kSqlSituacaoICMS,
                       {{"CODIGO_SITUACAO_TRIBUTARIA",
                         Variant(SituacaoTresDigitos(IntToStr(static_cast<int64_t>(icms))))}});
    const bool tributada =
        !q->IsEmpty() && q->FieldByName("CODIGO_TIPO_TRIBUTACAO")->AsInteger() == 1;
    const bool reduz = tributada && q->FieldByName("CODIGO_TIPO_REDUCAO")->AsInteger() != 0;
    cxGrid1DBBandedTableView1ReducaoIcms->Visible = reduz;
    TrocaAnexosCategoria();
  }
  AplicaRegraPreenchimento();
  HabilitaDesabilitaImpostoEntradaAutomatico();
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::AjustaColunasCategoria() {
  TcxGridDBTableView* v = cxGrid1DBBandedTableView1;
  // With no category loaded each flag below is false without reading a field, so the optional
  // columns are hidden and the quantities locked.
  const bool categoria = q_CategoriaEntrada->Active() && !q_CategoriaEntrada->IsEmpty();
  auto flag = [&](const char* c) {
    return categoria && q_CategoriaEntrada->FieldByName(c)->AsInteger() == 1;
  };
  v->GetColumnByFieldName("QtdeCxPc")->Visible = flag("UTILIZA_QUANTIDADE_CAIXA");
  // A return or a complement may bring other quantities than the
  // document's: the clerk types them.
  const bool quantidades = flag("DEVOLUCAO") || flag("NOTA_COMPLEMENTO");
  for (const char* campo : {"QuantidadeConvertida", "QuantidadeCompra"})
    v->GetColumnByFieldName(campo)->Options.Editing = quantidades;
  // MostraColunaNotaRemessa
  v->GetColumnByFieldName("NotaRemessa")->Visible = vRealizaApontamentoRetornoNotaRemessa == 1;
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::TrocaAnexosCategoria() {
  // The links chosen for the previous category are forgotten, the
  // contract's instalment with them.
  LimpaContrato();
  RxMemoryOrdemCompra->EmptyTable();
  Memo_OrdemCompra->Lines.Clear();
  RxMemoryBO->EmptyTable();
  RxMemoryOcAnimais->EmptyTable();
  // Cleared along with the groups, then set again below by the new category's flags.
  solicita_boletim_ocorrencia = contrato_despesa = ordem_compra_animais = 0;
  for (TGroupBox* g : {gbBoletimOcorrencia, GRB_RegraFinanceira, gbOrdemCompra,
                       gbOrdemCompraAnimais, gbContratoDespesas})
    g->Hide();
  // Without a category the links are cleared and the groups stay hidden.
  if (!q_CategoriaEntrada->Active() || q_CategoriaEntrada->IsEmpty()) return;
  const bool nfe = TipoDocumentoXML == "NFe";
  auto flag = [&](const char* c) { return q_CategoriaEntrada->FieldByName(c)->AsInteger() == 1; };
  // The first flag that is set wins: a bulletin goes before an expense contract, and the purchase
  // order is what remains, shown for an NF-e.
  if (flag("SOLICITAR_BOLETIM_OCORRENCIA")) {
    solicita_boletim_ocorrencia = 1;
    gbBoletimOcorrencia->Show();
    const Variant inicio = ValorConfiguracao("INICIO_NOVA_DEV_FINANCEIRA");
    TDateTime entrada{};
    // The financial rule is asked for when its start date is configured and the entry date is that
    // day or later.
    GRB_RegraFinanceira->SetVisible(!inicio.IsNull() && TryStrToDate(edt_Data->Text(), entrada) &&
                                    DateOf(entrada) >= DateOf(inicio.AsDateTime()));
    // No option is preselected, so a choice made for the former category does not carry over.
    cxDB_RegraFinanceira->SetItemIndex(-1);
    cxDB_RegraFinanceira->SetEnabled(true);
  } else if (flag("CONTRATO_DESPESA")) {
    gbContratoDespesas->Show();
    contrato_despesa = 1;
  } else {
    gbOrdemCompra->SetVisible(nfe);
  }
  // Tested apart from the chain above and after it, so a required cattle order replaces whichever
  // group was just shown.
  if (flag("EXIGE_ORDEM_COMPRA_ANIMAIS")) {
    for (TGroupBox* g :
         {gbBoletimOcorrencia, gbContratoDespesas, gbOrdemCompra, GRB_RegraFinanceira})
      g->Hide();
    gbOrdemCompraAnimais->Show();
    solicita_boletim_ocorrencia = 0;
    ordem_compra_animais = 1;
  }
}

void TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo::b_PesquisaClick(TObject*) {
  const Variant escolha =
      F_PesquisaGlobal5->Open(kSqlPesquisaCategoria, 1, "Descrição", pgWordSearch, 3, 2);
  // A search closed without a choice leaves the category as it was.
  if (escolha.IsNull()) return;
  edt_CategoriaEntrada->SetText(escolha.AsString());
  // Setting the text does not by itself confirm the category, so the exit handler is called by
  // hand.
  edt_CategoriaEntradaExit(edt_CategoriaEntrada);
}

}  // namespace vorta
