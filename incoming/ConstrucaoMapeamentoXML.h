#pragma once
// What the NF-e 3.10 / CT-e 2.00 and the NF-e 4.00 / CT-e 3.00 mapping forms
// build alike: their memory tables, the header a clerk fills, the mapping
// grid, the titles and cost-share grids, the creation on a document and the
// silent import. Each form calls these with itself and adds what its layout
// generation shows besides; where the generations differ the caller says so
// (the columns a table carries beyond the common ones, whether the entry
// date weighs the automatic incoming tax again). The first layouts' form
// shares the tables' makers, the mapping grid's maker and the titles'
// columns.
#include <span>
#include <string>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/core/DateTime.h"
#include "platform/db/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

namespace vorta {

class TF_Dados_XML_Novo;
struct TDocumentoXMLImportado;

struct CampoMapeamentoXML {
  const char* nome;
  TFieldType tipo;
  int tamanho;
};

// A memory table of those columns, created and open.
TMemTable* TabelaMapeamentoXML(TComponent* Owner, const std::string& Nome,
                               const std::vector<CampoMapeamentoXML>& Campos);
// Kept for the earlier mapping screens until they call the frame's FonteDe.
TDataSource* FonteMapeamentoXML(TComponent* Owner, const std::string& Nome, TDataSet* Dados);
// The bands of a mapping grid ("Itens", "Material", "CFOP", "ICMS", "IPI",
// "PIS/COFINS"), the plant's side painted light yellow.
void BandasMapeamentoXML(TcxGridDBBandedTableView* View);
// A column of the mapping grid: its field, caption and band.
struct ColunaMapeamentoXML {
  const char* campo;
  const char* titulo;
  int banda;
};
// The mapping grid "cxGrid1" under Pai over Fonte: editable, with its bands
// and those columns in that order.
TcxGridDBBandedTableView* GradeItensMapeamentoXML(TComponent* Owner, TWinControl* Pai,
                                                  TDataSource* Fonte, TcxGrid** Grade,
                                                  std::span<const ColunaMapeamentoXML> Colunas);
// The supplier, name, due date and value of the titles grid.
void ColunasTitulosMapeamentoXML(TcxGridDBTableView* View);
// The titles grid's pop-up menu: "&Adiciona" (Ins) and "&Exclui" (Ctrl+Del),
// items "AdicionaTitulo" and "ExcluiTitulo" of the form, running its buttons.
TPopupMenu* PopupTitulosMapeamentoXML(TComponent* Owner, TWinControl* Grade, TNotifyEvent Adiciona,
                                      TNotifyEvent Exclui);

// What a layout generation's tables carry beyond the common columns.
struct TabelasMapeamentoXML {
  // Item rows keep a remittance note and a box count.
  bool RemessaECaixas = false;
  // The width of a title's number.
  int TamanhoDuplicata = 60;
  // Titles may be advances already paid, with their payable title.
  bool Adiantamentos = false;
  // Referenced documents say whether their incoming note was found.
  bool SituacaoDocumentos = false;
  // Linked orders keep their year, commitment and payment terms.
  bool OrdemComEmpenho = false;
  // The widths of the supplier's code and description on a mapping row.
  int TamanhoCodigo = 60;
  int TamanhoDescricao = 120;
  // Mapping rows keep the automatic incoming-tax rules they took and the
  // retained ICMS-ST.
  bool RegrasAutomaticas = true;
};

// The columns of the mapping rows and of the cost shares.
std::vector<CampoMapeamentoXML> CamposItensMapeamentoXML(const TabelasMapeamentoXML& Tabelas);
std::vector<CampoMapeamentoXML> CamposDistribuicaoMapeamentoXML();
// The columns of the payable titles and of the referenced documents.
std::vector<CampoMapeamentoXML> CamposTitulosMapeamentoXML(const TabelasMapeamentoXML& Tabelas);
std::vector<CampoMapeamentoXML> CamposDocumentosMapeamentoXML(const TabelasMapeamentoXML& Tabelas);

template <class Form>
struct ConstrucaoMapeamentoXML {
  // The item, title, referenced-document, cost-share and order tables and
  // the category query.
  static void CriaTabelas(Form& f, const TabelasMapeamentoXML& Tabelas,
                          const char* SqlCategoriaEntrada);
  // The captions of the form's buttons, the hidden document and the header
  // up to the DANFE button; the header panel.
  static TPanel* CriaCabecalho(Form& f);
  // The mapping grid, its columns and the (hidden) tax-rule button.
  static void CriaGradeItens(Form& f);
  // The titles grid and its add and remove buttons, named as the form
  // names them.
  static void CriaTitulos(Form& f, const std::string& NomeInclui, const std::string& NomeExclui);
  // SomaValor puts the shares' sum in the grid's footer, to be held against
  // the line's value before the save compares them.
  static void CriaDistribuicao(Form& f, bool SomaValor);
  static void CriaAvisoGerandoNota(Form& f);

  // The form on a document with the context the load relies on, bound.
  static Form* CriaParaDocumento(TComponent* Owner, const std::string& Texto,
                                 const std::string& Especie, double Empresa,
                                 const std::string& UfDaEmpresa, const std::string& Chave,
                                 double Fornecedor);
  // As the XML source dialog opens it: shown modally, then freed.
  static void Abre(TF_Dados_XML_Novo& Origem, const TDocumentoXMLImportado& Doc);
  // Loads, takes the dates and the category, maps and saves, raising every
  // check's message. ImpostoPelaEntrada: the entry date weighs the
  // automatic incoming tax again once the category is in.
  static void ImportaSilenciosamente(Form& f, TDateTime Data, double Categoria,
                                     bool ImpostoPelaEntrada);
};

}  // namespace vorta
